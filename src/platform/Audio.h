#pragma once

#include <filesystem>

namespace kingdoms::platform {

/// Sound output. A missing file or device is logged and stays silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loads a short sound ahead of its first use.
    virtual void prepareSound(const std::filesystem::path& file) = 0;
    virtual void playSound(const std::filesystem::path& file) = 0;
    /// Streams a track once, in place of the one playing.
    virtual void playMusic(const std::filesystem::path& file) = 0;
    /// Silences the music and every sound still playing.
    virtual void stopAll() = 0;
};

}  // namespace kingdoms::platform
