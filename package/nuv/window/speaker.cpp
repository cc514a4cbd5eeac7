/*
 * Plays the machine's tones as square waves through SDL's audio queue. The device is opened at the
 * first tone and closed again by `rest` after a silence, so `play` may have to reopen it.
 */
#include "package/nuv/window/speaker.hpp"

#include <algorithm>
#include <utility>

namespace nuv::package {
namespace {

constexpr int sample_rate = 44100;
constexpr std::int16_t loudness = 2500;
constexpr int longest_tone_ms = 2000;
// One second of sound, in bytes: 88200.
constexpr Uint32 longest_backlog = sample_rate * sizeof(std::int16_t);
// At most one second is waiting when a tone of at most two is added, so all of it has had time to
// play.
constexpr Uint64 rest_after_ms = 3000;

} // namespace

Speaker::~Speaker() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
}

bool Speaker::open() {
    if (device_ == 0 && !unavailable_) {
        const SDL_AudioSpec wanted{.freq = sample_rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        // A failure is remembered, and later tones are dropped without another attempt.
        unavailable_ = device_ == 0;
    }
    return device_ != 0;
}

void Speaker::play(machine::Tone tone) {
    // A held key that beeps must not queue up seconds of noise.
    if (!open() || SDL_GetQueuedAudioSize(device_) > longest_backlog)
        return;
    std::vector<std::int16_t> samples(std::clamp(tone.milliseconds, 0, longest_tone_ms) * sample_rate / 1000);
    // Counts half periods, even ones high and odd ones low: at 441 Hz the level changes every 50
    // samples.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 2 * i * tone.hertz / sample_rate % 2 == 0 ? loudness : -loudness;
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(std::span(samples).size_bytes()));
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device_, 0);
    last_sound_ms_ = SDL_GetTicks64();
}

void Speaker::rest() {
    if (device_ != 0 && SDL_GetTicks64() - last_sound_ms_ > rest_after_ms)
        SDL_CloseAudioDevice(std::exchange(device_, 0));
}

} // namespace nuv::package
