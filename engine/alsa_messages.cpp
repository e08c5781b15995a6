// ALSA's library prints its own lines on stderr ("ALSA lib pcm.c:...") while SDL looks for a sound
// device it cannot find. The game says in one line of its own that it goes on silent, so the
// library is given a handler that says nothing.
#include <dlfcn.h>

#include "engine/audio_internal.h"

namespace eng {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsaMessages() {
    // SDL loads the library by this name itself, so this is the copy it will use. It stays
    // loaded: the handler must outlive every call SDL makes.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA, nothing to hear from
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(sayNothing);
}

}  // namespace eng
