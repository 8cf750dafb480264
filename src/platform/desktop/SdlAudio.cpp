/*
 * Plays sound effects and one piece of music at a time through SDL_mixer. The constructor opens
 * the device, and when that fails every call does nothing, so callers need not check. Effects are
 * loaded once and kept by path, while each new piece of music replaces the one before.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "base/log.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::platform {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 2048 samples add about 46 ms of delay.
constexpr int kBufferSamples = 2048;

/// The sound library explains a missing card in many lines of its own; the log keeps them, and the
/// console has only the one warning that follows.
void logAlsaError(const char* file, int line, const char* /*function*/, int /*error*/, const char* format,
                  ...) {
    // Longer messages are cut to 511 characters.
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::info(fmt::format("ALSA lib {}:{}: {}", file, line, text.data()));
}

class SdlAudio final : public Audio {
public:
    SdlAudio() : open_(openAudio()) {
        if (!open_) log::warning(fmt::format("no sound: {}", SDL_GetError()));
    }

    // Music and sounds must be freed while the mixer is still open; left to the members' own
    // destructors, that would happen after it is closed.
    ~SdlAudio() override {
        music_.reset();
        sounds_.clear();
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void prepareSound(const std::filesystem::path& file) override {
        if (!open_ || sounds_.contains(file)) return;
        // A failed load leaves an empty entry, so the missing file is logged once and not tried
        // again.
        sounds_[file].reset(Mix_LoadWAV(file.c_str()));
        if (!sounds_[file]) log::missing("sound", file.string());
    }

    void playSound(const std::filesystem::path& file) override {
        prepareSound(file);
        // Channel -1 takes any free channel, and 0 means no repeats.
        if (open_ && sounds_[file]) Mix_PlayChannel(-1, sounds_[file].get(), 0);
    }

    void playMusic(const std::filesystem::path& file) override {
        if (!open_) return;
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), 1) != 0) log::missing("sound", file.string());
    }

    void stopAll() override {
        // Halting the channels does not touch music, which stops when it is freed. Loaded sounds
        // stay ready.
        if (open_) Mix_HaltChannel(-1);
        music_.reset();
    }

private:
    static bool openAudio() {
        // Must precede opening the device, whose failure produces these messages.
        snd_lib_error_set_handler(logAlsaError);
        return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    }

    bool open_;
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> sounds_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio() {
    return std::make_unique<SdlAudio>();
}

}  // namespace kingdoms::platform
