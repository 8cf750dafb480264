/*
 * Reads the command line into Options, builds the desktop platform and the application on it, and
 * runs the stage until it returns. Bad flags end with status 2 and other exceptions with
 * EXIT_FAILURE, each with one line on stderr. Values are checked while the flags are parsed, so a
 * bad one stops the program before a platform is made.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <random>

#include "app/Application.h"
#include "base/strings.h"

namespace kingdoms {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

struct Options {
    Settings settings;
    platform::DesktopOptions desktop{.title = "Kingdoms"};
};

std::string parseAccountUrl(std::string url) {
    if (!isWebUrl(url)) throw CLI::ValidationError("--account-url", "expected an http or https address");
    while (url.ends_with('/')) url.pop_back();
    return url;
}

platform::PixelSize parseSize(const std::string& text) {
    const auto side = [](const std::string& digits) {
        // Text that is no number becomes 0, which is below the smallest side and so is refused
        // like any other bad size.
        const int pixels = Value(digits).toInt().value_or(0);
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    };
    // Cuts at the first "x": "1280x720" has it at index 4 and gives 1280 and 720.
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

// The callbacks write through references to `options`, so it must live until parsing is done.
void declareFlags(CLI::App& flags, Options& options) {
    flags
        .add_option_function<std::string>(
            "--account-url", [&](const std::string& url) { options.settings.SERVER = parseAccountUrl(url); },
            "The account service (default: " + options.settings.SERVER + ")")
        ->type_name("URL");
    flags
        .add_option("--documents", options.desktop.documents,
                    "Where accounts and settings are kept (default: the XDG data folder)")
        ->type_name("DIR");
    flags
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { options.desktop.windowSize = parseSize(size); },
            "The window's size in pixels (default: 960x640)")
        ->type_name("WxH");
}

void play(const Options& options) {
    // Declared before the application, which is built on it, and so destroyed after it.
    platform::Platform platform = platform::makeDesktopPlatform(options.desktop);
    Application application(platform, options.settings, std::random_device()());
    application.start();
    application.stage().run();
}

int fail(const std::exception& error, int status) {
    std::fprintf(stderr, "kingdoms: %s\n", error.what());
    return status;
}

int run(int argc, char** argv) {
    CLI::App flags("Kingdoms, an online war-strategy game", "kingdoms");
    Options options;
    declareFlags(flags, options);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. Success is itself a ParseError, so this
        // handler must come first, or help would end as a usage error.
        return flags.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, kUsageError);
    }
    play(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kingdoms

int main(int argc, char** argv) {
    try {
        return kingdoms::run(argc, argv);
    } catch (const std::exception& error) {
        return kingdoms::fail(error, EXIT_FAILURE);
    }
}
