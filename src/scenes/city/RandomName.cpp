/*
 * Cuts fixed runs of Chinese characters into lists of surnames and given names, then joins one of
 * each at random. Surnames of one and of two characters go into the same list, so a draw can take
 * either kind.
 */
#include "scenes/city/RandomName.h"

namespace kingdoms {
namespace {

// UTF-8 length of these characters; one of another length would misplace the cuts after it.
constexpr std::size_t kCharacterBytes = 3;

constexpr std::string_view kShortSurnames =
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章"
    "云苏潘葛奚范彭郎鲁韦昌马苗凤花方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常"
    "乐于时傅皮卞齐康伍余元卜顾孟平黄和穆萧尹姚邵湛汪祁毛禹狄米贝明臧计伏成戴谈宋茅庞"
    "熊纪舒屈项祝董梁杜阮蓝闵席季麻强贾路娄危江童颜郭梅盛林刁钟徐邱骆高夏蔡田樊胡凌霍"
    "虞万支柯昝管卢莫经房裘缪干解应宗丁宣贲邓郁单杭洪包诸左石崔吉钮龚程嵇邢滑裴陆荣翁"
    "荀羊於惠甄麴家封芮羿储靳汲邴糜松井段富巫乌焦巴弓牧隗山谷车侯宓蓬全郗班仰秋仲伊宫"
    "宁仇栾暴甘钭厉戎祖武符刘景詹束龙叶幸司韶郜黎蓟薄印宿白怀蒲邰从鄂索咸籍赖卓蔺屠蒙"
    "池乔阴胥能苍双闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍郤璩桑桂濮牛寿通边扈燕冀郏浦尚农温"
    "别庄晏柴瞿阎充慕连茹习宦艾鱼容向古易慎戈廖庾终暨居衡步都耿满弘匡国文寇广禄阙东欧"
    "殳沃利蔚越夔隆师巩厍聂晁勾敖融冷訾辛阚那简饶空曾毋沙乜养鞠须丰巢关蒯相查后荆红游"
    "竺权逯盖益桓公";
constexpr std::string_view kLongSurnames =
    "万俟司马上官欧阳夏侯诸葛闻人东方赫连皇甫尉迟公羊澹台公冶宗政濮阳淳于单于太叔申屠"
    "公孙仲孙轩辕令狐钟离宇文长孙慕容司徒司空";
constexpr std::string_view kGivenNames =
    "青峰明月长风听雨凌霜若水星河天佑云舟远山秋鸿雪松晓岚惊涛望舒承光映雪千帆破浪飞虹"
    "静川朝露扶摇问天";

// The run's length must be a multiple of the step, 6 bytes for two characters, as remove_prefix
// must not pass the end. The pieces point into the run, which must outlive them.
void cutInto(std::vector<std::string_view>& names, std::string_view run, std::size_t characters) {
    for (const std::size_t size = characters * kCharacterBytes; !run.empty(); run.remove_prefix(size)) {
        names.push_back(run.substr(0, size));
    }
}

}  // namespace

RandomName::RandomName() {
    cutInto(surname, kShortSurnames, 1);
    cutInto(surname, kLongSurnames, 2);
    cutInto(name, kGivenNames, 2);
}

std::string RandomName::draw(Random& random) const {
    const std::string family(random.pick(surname));
    return family + std::string(random.pick(name));
}

}  // namespace kingdoms
