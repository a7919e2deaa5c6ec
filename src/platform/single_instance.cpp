/*
 * Uses an exclusive file lock in the user directory to decide which copy may run. The copy that
 * gets it listens on a local socket in a thread of its own and turns a request byte into an SDL
 * event; a copy that is refused sends that byte and gets null from acquire. The socket only
 * carries the request, so the game still starts when it cannot be set up. In a page acquire takes
 * no lock.
 */
#include "platform/single_instance.h"

#ifdef __EMSCRIPTEN__

// A page is its own copy of the game: there is nothing to lock and nobody to ask.
namespace nacre::platform {

struct SingleInstance::State {};

SingleInstance::SingleInstance(std::unique_ptr<State> state) : state_(std::move(state)) {}
SingleInstance::~SingleInstance() = default;

std::unique_ptr<SingleInstance> SingleInstance::acquire(const std::filesystem::path&) {
    return std::unique_ptr<SingleInstance>(new SingleInstance(std::make_unique<State>()));
}

}  // namespace nacre::platform

#else

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

#include "core/log.h"
#include "platform/sdl_window.h"

namespace nacre::platform {

namespace {

// The socket lives in Linux's abstract namespace, named after the user directory, so a
// crashed copy leaves nothing behind and long directory names fit.
sockaddr_un socketAddress(const std::filesystem::path& userDir) {
    std::error_code ec;
    // Different spellings of one directory must give the same name, or the second copy would not
    // find the first.
    const auto canonical = std::filesystem::weakly_canonical(userDir, ec);
    const std::string name = "nacre-" + std::to_string(std::hash<std::string>{}((ec ? userDir : canonical).string()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Byte 0 of sun_path stays zero, which marks the name as abstract.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return address;
}

// Abstract names compare by length and every byte, so both sides use one fixed length: 6 for
// "nacre-" plus up to 20 digits of a 64-bit hash. Shorter names are padded by the zeroed address.
socklen_t addressLength() { return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + 26); }

void askFirstCopyToRaise(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), addressLength()) == 0) {
        const char request = 'R';
        (void)!write(fd, &request, 1);
    }
    close(fd);
}

}  // namespace

struct SingleInstance::State {
    int lockFd = -1;
    int listenFd = -1;
    std::atomic<bool> stopping{false};
    std::thread listener;

    void listen() {
        while (!stopping) {
            const int client = accept(listenFd, nullptr, nullptr);
            if (client < 0) {
                if (errno == EINTR) continue;
                break;
            }
            char request = 0;
            // A request that arrives before SDL's events are up is dropped.
            if (read(client, &request, 1) == 1 && request == 'R' && SDL_WasInit(SDL_INIT_EVENTS)) {
                SDL_Event event{};
                event.type = detail::raiseEventType();
                SDL_PushEvent(&event);
            }
            close(client);
        }
    }

    // The order matters: shutdown wakes the blocked accept so the join can finish, and the
    // descriptor is closed only once the thread no longer uses it. The lock goes last, so the next
    // copy finds the socket name free. This also cleans up when acquire returns null.
    ~State() {
        stopping = true;
        if (listenFd >= 0) shutdown(listenFd, SHUT_RDWR);
        if (listener.joinable()) listener.join();
        if (listenFd >= 0) close(listenFd);
        if (lockFd >= 0) close(lockFd);
    }
};

SingleInstance::SingleInstance(std::unique_ptr<State> state) : state_(std::move(state)) {}
SingleInstance::~SingleInstance() = default;

std::unique_ptr<SingleInstance> SingleInstance::acquire(const std::filesystem::path& userDir) {
    std::error_code ec;
    std::filesystem::create_directories(userDir, ec);
    auto state = std::make_unique<State>();
    const sockaddr_un address = socketAddress(userDir);

    state->lockFd = open((userDir / "nacre.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (state->lockFd >= 0 && flock(state->lockFd, LOCK_EX | LOCK_NB) != 0) {
        askFirstCopyToRaise(address);
        return nullptr;
    }
    if (state->lockFd < 0)
        logWarn("cannot create the lock file in %s; not guarding against a second copy", userDir.c_str());

    state->listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (state->listenFd >= 0 &&
        (bind(state->listenFd, reinterpret_cast<const sockaddr*>(&address), addressLength()) != 0 ||
         ::listen(state->listenFd, 4) != 0)) {
        close(state->listenFd);
        state->listenFd = -1;
    }
    // The thread's raw pointer stays valid because moving the unique_ptr does not move the State.
    if (state->listenFd >= 0) state->listener = std::thread([s = state.get()] { s->listen(); });
    return std::unique_ptr<SingleInstance>(new SingleInstance(std::move(state)));
}

}  // namespace nacre::platform

#endif
