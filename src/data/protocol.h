/*
 * Gives names to the numbers that tell the messages between client and server apart. The constants
 * are grouped by area, and nearly every area keeps to its own hundred, such as 3xx for the main
 * city or 12xx for the alliance. A request is matched with its reply by arithmetic, so a missing
 * S_ name does not mean that there is no reply. Pushes also bear S_ names but answer no request,
 * and are marked at the end of their line. Being `inline constexpr`, the constants can serve as
 * case labels and may be included in many sources without clashing.
 */
#pragma once

/// Operation numbers. C_ names a request and S_ a reply or push; a reply's number is always its
/// request's plus one, whether it has a name or not. The spellings are the game server's.
namespace kingdoms::protocol {

// Connection level
inline constexpr int C_PING = 1;
inline constexpr int S_PING = 2;
// The numbers 3 and 4 have no name here. Gaps like this one occur in most groups, so a new number
// cannot be found by counting the names above it.
inline constexpr int C_LOGIN = 5;
inline constexpr int S_LOGIN = 6;
// This request is even and its counterpart odd, the other way round from nearly all the rest.
// Whether a number is odd or even therefore cannot tell a request from a reply.
inline constexpr int C_CHAT = 10;
inline constexpr int S_CHAT = 11;  // pushed

// User, lucky wheel and prices
inline constexpr int C_USER_OBJ = 201;
inline constexpr int S_USER_OBJ = 202;
inline constexpr int C_USER_CHECK_NAME = 203;
inline constexpr int S_USER_CHECK_NAME = 204;
inline constexpr int C_USER_INIT = 205;
inline constexpr int S_USER_INIT = 206;
inline constexpr int C_USER_UPDATA = 207;
// This number is the one after `C_USER_UPDATA`, yet it is marked as pushed. Code that handles it
// has to cope with its arrival when no such request is waiting.
inline constexpr int S_USER_UPDATA = 208;       // pushed
// The number before this one, 215, has no name, and the same goes for 223 before the notice below.
// Neither push can be traced back to a request in this list.
inline constexpr int S_USER_HAVE_UPDATA = 216;  // pushed
inline constexpr int S_USER_NOTICE = 224;       // pushed
inline constexpr int C_TURNTABLE_INFO = 225;
inline constexpr int S_TURNTABLE_INFO = 226;
inline constexpr int C_TURNTABLE_START = 227;
inline constexpr int S_TURNTABLE_START = 228;
inline constexpr int C_TURNTABLE_BUY = 229;
inline constexpr int S_TURNTABLE_BUY = 230;
inline constexpr int C_TURNTABLE_REWARDS = 231;
inline constexpr int S_TURNTABLE_REWARDS = 232;
inline constexpr int C_TURNTABLE_PAGEINFO = 233;
inline constexpr int S_TURNTABLE_PAGEINFO = 234;
// The numbers of this hundred go on in the newbie guide group at the end of the list, which takes
// 237, 239 and 241. Look there before giving a number after 236 to something new.
inline constexpr int C_GET_CONSUME_STATICS = 235;
inline constexpr int S_GET_CONSUME_STATICS = 236;

// Main city
inline constexpr int C_MAINCITY_BUILDINGS = 301;
inline constexpr int S_MAINCITY_BUILDINGS = 302;
inline constexpr int C_MAINCITY_UPDATEBUILDING = 303;
inline constexpr int S_MAINCITY_UPDATEBUILDING = 304;
inline constexpr int C_MAINCITY_ENDCD_COSTS = 305;
inline constexpr int S_MAINCITY_ENDCD_COSTS = 306;
inline constexpr int C_MAINCITY_ENDCD = 307;
inline constexpr int S_MAINCITY_ENDCD = 308;
inline constexpr int C_MAINCITY_LEVY = 309;
inline constexpr int S_MAINCITY_LEVY = 310;
inline constexpr int C_MAINCITY_ENFORCELEVY = 311;
inline constexpr int S_MAINCITY_ENFORCELEVY = 312;
inline constexpr int C_MAINCITY_LEVYVIEW = 313;
inline constexpr int S_MAINCITY_LEVYVIEW = 314;
// Titles, subjects and trade share the hundred of the main city. The `MAINCITY` names resume at
// 353, after the trade requests, so the prefix does not cover one unbroken range.
inline constexpr int C_TITLE_GETNOBILITYINFO = 317;
inline constexpr int S_TITLE_GETNOBILITYINFO = 318;
inline constexpr int C_TITLE_COLLECTSALARY = 321;
inline constexpr int S_TITLE_COLLECTSALARY = 322;
inline constexpr int C_SUBJECTS_GETINFO = 323;
inline constexpr int S_SUBJECTS_GETINFO = 324;
inline constexpr int C_SUBJECTS_ABANDON = 325;
inline constexpr int S_SUBJECTS_ABANDON = 326;
inline constexpr int C_TRADE_INIT = 327;
inline constexpr int S_TRADE_INIT = 328;
inline constexpr int C_TRADE_SENDTRADE = 337;
inline constexpr int S_TRADE_SENDTRADE = 338;
inline constexpr int C_MAINCITY_ADDTEAM = 353;
inline constexpr int S_MAINCITY_ADDTEAM = 354;
inline constexpr int C_MAINCITY_BUYMOBILITY = 355;
inline constexpr int S_MAINCITY_BUYMOBILITY = 356;

// Battle reports, team battles and war rooms
inline constexpr int C_BATTLE_GET_REPORT = 401;
inline constexpr int S_BATTLE_GET_REPORT = 402;
inline constexpr int C_BATTLE_GET_GROUP_INFO = 405;
inline constexpr int S_BATTLE_GET_GROUP_INFO = 406;
inline constexpr int C_BATTLE_CREA_TEAM = 407;
inline constexpr int S_BATTLE_CREA_TEAM = 408;
inline constexpr int C_BATTLE_JOIN_TEAM = 409;
inline constexpr int S_BATTLE_JOIN_TEAM = 410;
inline constexpr int C_BATTLE_QUIT_TEAM = 411;
inline constexpr int S_BATTLE_QUIT_TEAM = 412;
inline constexpr int C_BATTLE_DISBAND_TEAM = 413;
inline constexpr int S_BATTLE_DISBAND_TEAM = 414;
inline constexpr int C_BATTLE_ATTACK_CROPS = 417;
inline constexpr int S_BATTLE_ATTACK_CROPS = 418;
inline constexpr int C_BATTLE_UPDATA_LIST = 419;
// A push, although a request with the number just below it exists. To ask for a list there is a
// separate pair, 421 and 422.
inline constexpr int S_BATTLE_UPDATA_LIST = 420;  // pushed
inline constexpr int C_BATTLE_GET_LIST = 421;
inline constexpr int S_BATTLE_GET_LIST = 422;
// The reply to this request has no name: by the rule of adding one it is 424. The next name, 426,
// is a push and must not be taken for the answer.
inline constexpr int C_BATTLE_GET_INFO = 423;
inline constexpr int S_BATTLE_FARM_TEAM_REFRESH = 426;  // pushed
// Three requests end in `INSPIRE`: this one with 429, the area battle's with 441 and the mine
// war's with 1813. Their replies are 430, 442 and 1814, all without a name.
inline constexpr int C_BATTLE_INSPIRE = 429;
inline constexpr int S_BATTLE_WAIT_OVER = 434;  // pushed
inline constexpr int C_BATTLE_GETTEAMINFO = 435;
inline constexpr int S_BATTLE_AREA_TEAM_FRESH = 438;  // pushed
inline constexpr int C_BATTLE_AREA_INSPIRE = 441;
inline constexpr int S_BATTLE_AREA_WAIT_OVER = 446;  // pushed
// The reply is 448. The push on the line above has 446, which is two less than that and belongs to
// no named request.
inline constexpr int C_BATTLE_EMPLOY = 447;
// The reply to this one is named, while that to `C_BATTLE_EMPLOY` is not, so the two lines that
// follow each other here differ only in what has a name.
inline constexpr int C_BATTLE_GET_EMPLOY_GOLD = 449;
inline constexpr int S_BATTLE_GET_EMPLOY_GOLD = 450;
inline constexpr int C_BATTLE_GET_TEAMLIST = 451;
inline constexpr int S_BATTLE_GET_TEAMLIST = 452;

// Campaign
inline constexpr int C_CAMPAIPN = 501;
inline constexpr int S_CAMPAIPN = 502;
// The spelling `CAMPAIPN` runs through the whole group, so a search for the usual spelling of the
// word finds only the heading.
inline constexpr int C_CAMPAIPN_ARMY_INFO = 503;
inline constexpr int S_CAMPAIPN_ARMY_INFO = 504;
inline constexpr int C_CAMPAIPN_TACTIC = 505;
inline constexpr int S_CAMPAIPN_TACTIC = 506;
inline constexpr int C_CAMPAIPN_ATTACK = 507;
inline constexpr int S_CAMPAIPN_ATTACK = 508;
inline constexpr int C_CAMPAIPN_ATTACK_ANYWAY = 511;
inline constexpr int S_CAMPAIPN_ATTACK_ANYWAY = 512;
inline constexpr int C_CAMPAIPN_INDEX = 513;
inline constexpr int S_CAMPAIPN_INDEX = 514;

// City areas and silver mines
inline constexpr int C_CITY = 601;
inline constexpr int S_CITY = 602;
inline constexpr int C_CITY_SILVERORE = 603;
inline constexpr int S_CITY_SILVERORE = 604;
inline constexpr int C_CITY_ATTACK_SILVERORE = 609;
inline constexpr int S_CITY_ATTACK_SILVERORE = 610;
inline constexpr int C_CITY_GIVEUP_SILVERORE = 613;
inline constexpr int S_CITY_GIVEUP_SILVERORE = 614;
// From here some requests have no named reply: 615, 617 and 623 look alike, but only the last has
// its S_ constant. The answers to the first two are 616 and 618.
inline constexpr int C_CITY_CHANGE_MSG = 615;
inline constexpr int C_CITY_ATTACK = 617;
inline constexpr int C_CITY_IMMUNITY = 619;
inline constexpr int S_CITY_IMMUNITY = 620;
inline constexpr int C_CITY_CONQUER = 623;
inline constexpr int S_CITY_CONQUER = 624;
inline constexpr int C_CITY_INFO = 625;
inline constexpr int S_CITY_INFO = 626;

// World map and activities
inline constexpr int C_WORLD_GETINFO = 901;
inline constexpr int S_WORLD_GETINFO = 902;
// Most requests of this group have no S_ name. The reply to this one is 904, to the next 908 and
// to the one after that 910.
inline constexpr int C_WORLD_MIGRATE = 903;
inline constexpr int C_WORLD_INVEST = 907;
inline constexpr int C_WORLD_HARVEST = 909;
inline constexpr int C_WORLD_APPLAYWAR = 911;
inline constexpr int C_WORLD_ABANDONFARM = 913;
inline constexpr int C_WORLD_CITY = 915;
inline constexpr int S_WORLD_CITY = 916;
inline constexpr int C_WORLD_FARM = 917;
inline constexpr int C_WORLD_REGIONTEAM = 919;
// The prefix `WORLD` is missing here, although the number lies in the world map's hundred.
// `C_TASK_ACTIVITY`, with 1323, is a different request with its own reply.
inline constexpr int C_GET_ACTIVITY = 921;
inline constexpr int S_GET_ACTIVITY = 922;
inline constexpr int C_WORLD_MOVECITY = 927;

// Gear
inline constexpr int C_EQUIP_STRENGTHEN = 1001;
inline constexpr int C_EQUIP_LIST = 1003;
inline constexpr int S_EQUIP_LIST = 1004;
// The reply is 1006. The next named constant is 1013, so 1007 to 1012 are not taken by any name in
// this group.
inline constexpr int C_EQUIP_LOAWERGRADE = 1005;
inline constexpr int C_EQUIP_ARMORY = 1013;
inline constexpr int S_EQUIP_ARMORY = 1014;
inline constexpr int C_EQUIP_ARMORY_BUY = 1015;
inline constexpr int C_EQUIP_ARMORY_EXPAND = 1017;
inline constexpr int C_EQUIP_DELEGATE_APPOINT = 1019;
inline constexpr int S_EQUIP_DELEGATE_APPOINT = 1020;
inline constexpr int C_EQUIP_DELEGATE = 1021;
inline constexpr int C_EQUIP_SELL = 1023;
inline constexpr int C_EQUIP_RECEIVE = 1025;
inline constexpr int C_EQUIP_EMPORIUM = 1027;
inline constexpr int S_EQUIP_EMPORIUM = 1028;
inline constexpr int C_EQUIP_EMPORIUM_BUY = 1029;

// Heroes
inline constexpr int C_TRAIN_GETHEROlIST = 1101;
inline constexpr int S_TRAIN_GETHEROlIST = 1102;
// The prefixes `TRAIN`, `RECRUIT`, `FOSTER`, `HERO` and `RESEARCH` share one run of numbers, and
// `HERO` appears on both sides of `RESEARCH`. Choose a new number by the whole group and not by
// its prefix.
inline constexpr int C_TRAIN_TRAINING = 1103;
inline constexpr int S_TRAIN_TRAINING = 1104;
inline constexpr int C_TRAIN_LEAGCY = 1105;
inline constexpr int S_TRAIN_LEAGCY = 1106;
inline constexpr int C_TRAIN_TRAINMODEL = 1107;
inline constexpr int S_TRAIN_TRAINMODEL = 1108;
inline constexpr int C_TRAIN_ENDTRAINING = 1109;
inline constexpr int S_TRAIN_ENDTRAINING = 1110;
inline constexpr int C_TRAIN_GETHERO = 1111;
inline constexpr int S_TRAIN_GETHERO = 1112;
inline constexpr int C_RECRUIT_RECRUIT = 1115;
inline constexpr int S_RECRUIT_RECRUIT = 1116;
inline constexpr int C_FOSTER_FOSTER = 1117;
inline constexpr int S_FOSTER_FOSTER = 1118;
inline constexpr int C_FOSTER_CHANGE = 1119;
inline constexpr int S_FOSTER_CHANGE = 1120;
inline constexpr int C_FOSTER_NOTCHANGE = 1121;
inline constexpr int S_FOSTER_NOTCHANGE = 1122;
// The letter after `EQUIP` is a small L, as it is before `IST` in `C_TRAIN_GETHEROlIST`. Typing
// these names in capitals throughout does not compile.
inline constexpr int C_HERO_EQUIPlIST = 1123;
inline constexpr int S_HERO_EQUIPlIST = 1124;
inline constexpr int C_HERO_LOADEQUIP = 1125;
inline constexpr int S_HERO_LOADEQUIP = 1126;
inline constexpr int C_HERO_UNLOADEQUIPP = 1127;
inline constexpr int S_HERO_UNLOADEQUIPP = 1128;
inline constexpr int C_HERO_UNLOADALL = 1129;
inline constexpr int S_HERO_UNLOADALL = 1130;
inline constexpr int C_RESEARCH_LIST = 1131;
inline constexpr int S_RESEARCH_LIST = 1132;
inline constexpr int C_RESEARCH_UPGRADE = 1133;
inline constexpr int S_RESEARCH_UPGRADE = 1134;
inline constexpr int C_HERO_DISMISS = 1135;
inline constexpr int S_HERO_DISMISS = 1136;
inline constexpr int C_HERO_ADDTEAM = 1137;
inline constexpr int S_HERO_ADDTEAM = 1138;
inline constexpr int C_HERO_REBIRTH = 1139;
inline constexpr int S_HERO_REBIRTH = 1140;
inline constexpr int C_HERO_TEAM_INFO = 1151;
inline constexpr int S_HERO_TEAM_INFO = 1152;
inline constexpr int C_HERO_SET_TEAM = 1153;
inline constexpr int S_HERO_SET_TEAM = 1154;
inline constexpr int C_HERO_SET_DEF = 1155;
inline constexpr int S_HERO_SET_DEF = 1156;
inline constexpr int C_HERO_TOKENLIST = 1157;
inline constexpr int S_HERO_TOKENLIST = 1158;

// Alliance
inline constexpr int C_ALLIANCE_FOUND = 1201;
inline constexpr int C_ALLIANCE_APPLY = 1203;
// The prefix has two small Ls here. Further down it becomes `ALLANCE`, without the I, so a search
// that respects case needs all three forms to find the whole group.
inline constexpr int C_AllIANCE_CHANGE_INFO = 1205;
inline constexpr int C_ALLIANCE_TRAN_CHIEF = 1207;
inline constexpr int C_ALLIANCE_CHANGE_BADGE = 1209;
inline constexpr int C_ALLIANCE_UPGRADE_BADGE = 1211;
inline constexpr int C_ALLIANCE_REMOVE = 1213;
inline constexpr int C_ALLIANCE_ALLOW_ALLIANCE = 1215;
inline constexpr int C_ALLIANCE_LIST = 1217;
inline constexpr int S_ALLIANCE_LIST = 1218;
inline constexpr int C_ALLIANCE_UPGRADETECH = 1219;
inline constexpr int C_ALLIANCE_GET_INFO = 1221;
inline constexpr int S_ALLIANCE_GET_INFO = 1222;
inline constexpr int C_ALLIANCE_CANCEL_APPLY = 1223;
inline constexpr int C_ALLIANCE_APPLY_LIST = 1225;
inline constexpr int S_ALLIANCE_APPLY_LIST = 1226;
inline constexpr int C_ALLIANCE_KICK_USER = 1227;
inline constexpr int C_ALLIANCE_PROMOTE = 1231;
inline constexpr int C_ALLANCE_QUIT = 1235;
inline constexpr int C_ALLANCE_REJECT = 1237;
inline constexpr int C_ALLANCE_USER_LIST = 1239;
inline constexpr int S_ALLANCE_USER_LIST = 1240;
inline constexpr int C_ALLANCE_GET_TECHES = 1241;
inline constexpr int S_ALLANCE_GET_TECHES = 1242;
inline constexpr int C_ALLANCE_GET_BADGE_UP_LOG = 1249;
inline constexpr int S_ALLANCE_GET_BADGE_UP_LOG = 1250;
// The longer spelling returns for this pair only, between names that begin with `ALLANCE`.
inline constexpr int C_ALLIANCE_FINDSELF = 1253;
inline constexpr int S_ALLIANCE_FINDSELF = 1254;
inline constexpr int C_ALLANCE_DEF_TECH = 1255;

// Tasks
inline constexpr int C_TASK_LIST = 1301;
inline constexpr int S_TASK_LIST = 1302;
inline constexpr int C_TASK_COMPLETE = 1309;
inline constexpr int S_TASK_COMPLETE = 1310;
inline constexpr int C_TASK_DAILYTASKLIST = 1311;
inline constexpr int S_TASK_DAILYTASKLIST = 1312;
inline constexpr int C_TASK_DAILYACCEPT = 1313;
inline constexpr int S_TASK_DAILYACCEPT = 1314;
inline constexpr int C_TASK_DAILYCOMPLETE = 1315;
inline constexpr int S_TASK_DAILYCOMPLETE = 1316;
inline constexpr int C_TASK_DAILYREFRESH = 1317;
inline constexpr int S_TASK_DAILYREFRESH = 1318;
inline constexpr int C_TASK_DAILYFORCEFINISH = 1319;
inline constexpr int S_TASK_DAILYFORCEFINISH = 1320;
inline constexpr int C_TASK_DAILYCANCEL = 1321;
inline constexpr int S_TASK_DAILYCANCEL = 1322;
inline constexpr int C_TASK_ACTIVITY = 1323;
inline constexpr int S_TASK_ACTIVITY = 1324;
inline constexpr int C_TASK_ACTIVITYCOLLECT = 1325;
inline constexpr int S_TASK_ACTIVITYCOLLECT = 1326;
// The reply to this list request is 1330 and has no name, though the request for completing such a
// task has both of its constants.
inline constexpr int C_TASK_HOTTASKLIST = 1329;
inline constexpr int C_TASK_HOTCOMPLETE = 1331;
inline constexpr int S_TASK_HOTCOMPLETE = 1332;

// Mail
inline constexpr int C_MAIL_LIST = 1701;
inline constexpr int S_MAIL_LIST = 1702;
inline constexpr int C_MAIL_DELETE = 1703;
inline constexpr int S_MAIL_DELETE = 1704;
inline constexpr int C_MAIL_MARK = 1705;
inline constexpr int S_MAIL_MARK = 1706;
inline constexpr int C_MAIL_SEND = 1709;
inline constexpr int S_MAIL_SEND = 1710;
inline constexpr int C_MAIL_USERINFO = 1711;
inline constexpr int S_MAIL_USERINFO = 1712;
inline constexpr int C_MAIL_CHECKNEW = 1715;

// Mine war
inline constexpr int C_MWARS_GET_INFO = 1801;
inline constexpr int S_MWARS_GET_INFO = 1802;
// No request of this group from here on has a named reply. Each S_ constant below is a push, so an
// answer has to be recognised by adding one to the request.
inline constexpr int C_MWARS_MOVE = 1803;
inline constexpr int C_MWARS_DIG = 1805;
inline constexpr int C_MWARS_ATTACK = 1807;
// Not the answer to `C_MWARS_ATTACK`: that one is 1808. In the same way 1834 below is a push,
// while the reply to `C_MWARS_HARRY` is 1820.
inline constexpr int S_MWARS_BE_ATTACK = 1810;       // pushed
inline constexpr int S_MWARS_START_ALLIANCE = 1812;  // pushed
inline constexpr int C_MWARS_INSPIRE = 1813;
inline constexpr int C_MWARS_RECRUIT = 1815;
inline constexpr int C_MWARS_INROAD = 1817;
inline constexpr int C_MWARS_HARRY = 1819;
inline constexpr int C_MWARS_GALLOP = 1821;
inline constexpr int C_MWARS_VIEW = 1823;
inline constexpr int C_MWARS_START = 1825;
// This push stands three above `C_MWARS_START`, whose own reply is 1826.
inline constexpr int S_MWARS_OVER = 1828;            // pushed
inline constexpr int S_MWARS_CHANGE = 1830;          // pushed
inline constexpr int S_MWARS_COUNTRY_CHANGE = 1832;  // pushed
inline constexpr int S_MWARS_BE_HARRY = 1834;        // pushed
inline constexpr int C_MWARS_OUT = 1835;
inline constexpr int S_MWARS_DOUBLE_OUTPUT = 1838;  // pushed
inline constexpr int S_MWARS_CHANGE_MAX = 1840;     // pushed

// Rankings
inline constexpr int C_BILLBOARD_LIST_PLAYER = 1903;
// Neither ranking request has a named reply; they are 1904 and 1906.
inline constexpr int C_BILLBOARD_SEARCH_PLAYER = 1905;

// Treasure boxes
inline constexpr int C_BOX_GET_ALL = 2401;
inline constexpr int S_BOX_GET_ALL = 2402;
inline constexpr int C_BOX_BUY = 2403;
// Buying and opening are answered by 2404 and 2406, which have no names, unlike the two lists
// around them.
inline constexpr int C_BOX_OPEN = 2405;
inline constexpr int C_BOX_GET_USER = 2407;
inline constexpr int S_BOX_GET_USER = 2408;

// Five-star task
inline constexpr int C_FIVE_STARS_TASK = 2501;
inline constexpr int S_FIVE_STARS_TASK = 2502;

// Store receipts
inline constexpr int C_USER_MOBILE_PAYMENT = 9000;

// Newbie guide
inline constexpr int C_GUILD_ISFIRST = 237;
// `GUILD` in these three names belongs to the newbie guide; alliance requests are those in the
// 12xx range. The numbers continue the user group, and the replies are 238, 240 and 242.
inline constexpr int C_GUILDSTEPS_RECORD = 239;
inline constexpr int C_GUILD_NEW = 241;

}  // namespace kingdoms::protocol
