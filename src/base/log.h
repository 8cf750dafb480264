#pragma once

#include <functional>
#include <string_view>

/// The console log. It belongs to the process, like the standard output it writes to.
namespace kingdoms::log {

enum class Level {
    Info,
    Warning,
    /// A picture, text or table row was asked for and does not exist. Tests fail on these.
    Missing,
};

using Sink = std::function<void(Level, std::string_view line)>;

void write(Level level, std::string_view line);

inline void info(std::string_view line) {
    write(Level::Info, line);
}

inline void warning(std::string_view line) {
    write(Level::Warning, line);
}

/// `kind` is "picture", "text", "sound", "route" (in the stand-in) or the name of a table.
void missing(std::string_view kind, std::string_view name);

/// Sends the log to `sink` instead of the console while it lives.
class Redirect {
public:
    explicit Redirect(Sink sink);
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect();

private:
    Sink previous_;
};

}  // namespace kingdoms::log
