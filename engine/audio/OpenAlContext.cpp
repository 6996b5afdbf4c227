/*
 * Owns what lives on one OpenAL output: the device and context, the AL sources handed out, one
 * buffer per uploaded clip and a small pool of voices for one-shots. Open sets up the device and
 * then the context. A one-shot gets its clip's buffer, takes a voice and tags it with its owner's
 * number; owner 0 marks a free voice. Recycle returns finished voices to the pool and deletes the
 * buffers of clips that no longer exist.
 */
#include "engine/audio/OpenAlContext.hpp"

#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>

#include "engine/log/Logger.hpp"

namespace engine {
namespace {

Logger& Log() {
    return Logger::Get("OpenAlContext");
}

// Enough for a burst of clicks and collisions; beyond it the oldest one-shot is cut short.
constexpr std::size_t MaxVoices = 16;

void MakeNonPositional(ALuint source) {
    // Every sound is heard as recorded, wherever the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Being relative, the position counts from the listener, so zero is the listener's own place;
    // the zero rolloff keeps distance out of the gain as well.
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
}

// ALSA prints a screenful of configuration errors when a machine has no sound card, and OpenAL Soft
// adds its own; the program says it in one line instead. ALSA's error handler is process-wide, so
// setting it on the library that OpenAL Soft loads by the same name silences the probing, and only
// while a device is being opened.
class QuietSoundLibraries {
public:
    QuietSoundLibraries() {
        // A log level the user chose is kept.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // Without ALSA on the machine this gives null, and the handler steps here and in the
        // destructor are skipped.
        _alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (_alsa) {
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_alsa, "snd_lib_error_set_handler"));
        }
        if (_setHandler) {
            _setHandler(&Silent);
        }
    }
    ~QuietSoundLibraries() {
        if (_setHandler) {
            // Null brings back ALSA's default handler. It has to happen before dlclose, while the
            // function pointer is still sure to be valid.
            _setHandler(nullptr);
        }
        if (_alsa) {
            dlclose(_alsa);
        }
    }
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
    using SetHandler = int (*)(Handler handler);

    static void Silent(const char*, int, const char*, int, const char*, ...) {}

    void* _alsa = nullptr;
    SetHandler _setHandler = nullptr;
};

}  // namespace

void OpenAlContext::ContextDestroyer::operator()(ALCcontext* context) const {
    // OpenAL does not allow the current context to be destroyed, so it is released first; a
    // different current context is left alone.
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

std::shared_ptr<OpenAlContext> OpenAlContext::Open(const std::string& deviceName, std::string& failure) {
    // Declared before `opened`, so it is destroyed after it: on a failed open, the half-built
    // context is also torn down quietly.
    const QuietSoundLibraries quiet;
    std::shared_ptr<OpenAlContext> opened(new OpenAlContext());
    opened->_device.reset(alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str()));
    if (!opened->_device) {
        failure = "No sound device could be opened (" +
                  (deviceName.empty() ? std::string("the default output") : "\"" + deviceName + "\"") + ")";
        return nullptr;
    }
    opened->_context.reset(alcCreateContext(opened->_device.get(), nullptr));
    if (!opened->_context || alcMakeContextCurrent(opened->_context.get()) != ALC_TRUE) {
        failure = "Sound device \"" + opened->deviceName() + "\" opened, but no context could be made";
        return nullptr;
    }
    Log().Info("Audio output: " + opened->deviceName());
    return opened;
}

OpenAlContext::~OpenAlContext() {
    // Without a context, as when Open found no device, there are no AL objects to delete.
    if (!_context) {
        return;
    }
    MakeCurrent();
    for (const Voice& voice : _voices) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (const ALuint source : _sources) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    // Buffers go last: AL refuses to delete one that is still attached to a source, and the loops
    // above have removed the sources.
    for (const auto& [clip, entry] : _buffers) {
        alDeleteBuffers(1, &entry.buffer);
    }
}

std::string OpenAlContext::deviceName() const {
    // The plain specifier of an opened device is only "OpenAL Soft"; the enumeration extension
    // gives the back end's own name.
    const bool all = alcIsExtensionPresent(_device.get(), "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
    const ALCchar* name = alcGetString(_device.get(), all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

void OpenAlContext::MakeCurrent() const {
    // Another context in the process may have become current since the last call; when none has,
    // the switch is skipped.
    if (alcGetCurrentContext() != _context.get()) {
        alcMakeContextCurrent(_context.get());
    }
}

// Uploads a clip on first use and afterwards finds its buffer by the clip's address. The entry
// refers to the clip weakly, so the cache keeps no clip alive and can tell a living clip from a
// reused address. Gives 0 when the upload fails.
ALuint OpenAlContext::Buffer(const std::shared_ptr<const AudioClip>& clip) {
    MakeCurrent();
    const auto found = _buffers.find(clip.get());
    if (found != _buffers.end()) {
        if (!found->second.clip.expired()) {
            return found->second.buffer;
        }
        // Another clip now lives at a freed clip's address; its old buffer is unused.
        alDeleteBuffers(1, &found->second.buffer);
        _buffers.erase(found);
    }
    // Clears any error left by earlier calls, so that the check below speaks for this upload
    // alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& data = clip->data();
    // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, hence 176400 bytes.
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(data[0])), clip->sampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log().Warn("Audio clip \"" + clip->name() + "\" could not be uploaded (OpenAL error " +
                   std::to_string(error) + ")");
        alDeleteBuffers(1, &buffer);
        // The failure is not cached, so the next request for this clip uploads and warns again.
        return 0;
    }
    _buffers.emplace(clip.get(), ClipBuffer{clip, buffer});
    return buffer;
}

ALuint OpenAlContext::CreateSource() {
    MakeCurrent();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log().Warn("No OpenAL source left for a new audio source; it stays silent");
        // 0 stands for "no source", and callers check for it before using the handle.
        return 0;
    }
    MakeNonPositional(source);
    _sources.push_back(source);
    return source;
}

void OpenAlContext::DeleteSource(ALuint source) {
    const auto found = std::find(_sources.begin(), _sources.end(), source);
    // Unknown handles are ignored, including the 0 of a source that could not be created.
    if (found == _sources.end()) {
        return;
    }
    MakeCurrent();
    alSourceStop(source);
    alDeleteSources(1, &source);
    _sources.erase(found);
}

void OpenAlContext::PlayOneShot(std::uint64_t owner, const std::shared_ptr<const AudioClip>& clip,
                                float volumeScale, float volume, bool mute, float pitch) {
    // The buffer comes before the voice, so a clip that cannot be uploaded does not cut off
    // another one-shot.
    const ALuint buffer = Buffer(clip);
    Voice* voice = buffer ? FreeVoice() : nullptr;
    if (!voice) {
        return;
    }
    voice->owner = owner;
    voice->clip = clip;
    // Kept apart from the gain so that UpdateOneShots can work out the gain afresh when the
    // source's volume changes.
    voice->volumeScale = volumeScale;
    // Starts are numbered upwards, so the smallest number in the pool belongs to the oldest
    // one-shot.
    voice->started = ++_lastStart;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice->source, AL_GAIN, Gain(volume * volumeScale, mute));
    alSourcef(voice->source, AL_PITCH, pitch);
    alSourcePlay(voice->source);
}

// Finds a voice in three steps: one that is free or has finished, then a new one while the pool is
// below MaxVoices, then the oldest one still playing, which is cut off. Gives nullptr only when
// the pool is empty and AL will not make a source.
OpenAlContext::Voice* OpenAlContext::FreeVoice() {
    MakeCurrent();
    for (Voice& voice : _voices) {
        if (voice.owner != 0 && !IsPlaying(voice.source)) {
            Release(voice);
        }
        // Tested after the release above, so a voice that has just finished can be handed out in
        // the same pass.
        if (voice.owner == 0) {
            return &voice;
        }
    }
    if (_voices.size() < MaxVoices) {
        alGetError();
        Voice voice;
        alGenSources(1, &voice.source);
        if (alGetError() == AL_NO_ERROR) {
            MakeNonPositional(voice.source);
            alSourcei(voice.source, AL_LOOPING, AL_FALSE);
            _voices.push_back(voice);
            return &_voices.back();
        }
    }
    // Reached when the pool is full or AL has run out of sources; as long as one voice exists, it
    // can be taken over.
    if (_voices.empty()) {
        Log().Warn("No OpenAL source left for one-shots");
        return nullptr;
    }
    // With voices started as numbers 7, 9 and 8, number 7 gives way.
    Voice& oldest = *std::min_element(_voices.begin(), _voices.end(),
                                      [](const Voice& a, const Voice& b) { return a.started < b.started; });
    Release(oldest);
    return &oldest;
}

void OpenAlContext::UpdateOneShots(std::uint64_t owner, float volume, bool mute, float pitch) {
    MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.owner == owner) {
            // Computed from the voice's own scale: a one-shot started at scale 0.5 goes to 0.2
            // when the source's volume becomes 0.4, unless muted.
            alSourcef(voice.source, AL_GAIN, Gain(volume * voice.volumeScale, mute));
            alSourcef(voice.source, AL_PITCH, pitch);
        }
    }
}

void OpenAlContext::StopOneShots(std::uint64_t owner) {
    MakeCurrent();
    for (Voice& voice : _voices) {
        if (voice.owner == owner) {
            Release(voice);
        }
    }
}

bool OpenAlContext::AnyOneShotPlaying(std::uint64_t owner) const {
    MakeCurrent();
    // A finished voice keeps its owner until it is released, so the owner alone proves nothing and
    // AL is asked for the state as well.
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& voice) { return voice.owner == owner && IsPlaying(voice.source); });
}

void OpenAlContext::Recycle() {
    MakeCurrent();
    // Voices come before buffers: Release detaches the buffer, and AL would refuse to delete one
    // still attached.
    for (Voice& voice : _voices) {
        if (voice.owner != 0 && !IsPlaying(voice.source)) {
            Release(voice);
        }
    }
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.second.clip.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

// Expects the context to be current already. A source that has never started counts as not
// playing, just like a stopped one.
bool OpenAlContext::IsPlaying(ALuint source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Makes a voice free for the next one-shot while its AL source stays in the pool. The stop comes
// first because AL does not let a playing source change its buffer. The caller must have made the
// context current.
void OpenAlContext::Release(Voice& voice) {
    // Detaching the buffer is what lets a clip's buffer be freed once the clip is gone.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.owner = 0;
    voice.clip.reset();
}

}  // namespace engine
