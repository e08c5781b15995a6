/*
 * Starts a child process directly from an argument vector, waits for it and reduces the outcome to
 * true or false. Failures to start, to wait or to exit cleanly each print their own line to
 * stderr.
 */
#include "tools/audio/run_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace audiogen {

bool runCommand(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // These pointers borrow the caller's strings, which outlive the call. The cast only satisfies
    // the char* signature that posix_spawnp takes, and the null added below ends the list.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its chatter goes, its stderr stays: a failing encoder or synthesiser says why in the build log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The program is looked up on PATH. Errors come back as the return value, not through errno,
    // hence strerror(rc).
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(rc));
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal arriving in this process can interrupt the wait; the child is still running, so
        // wait again.
        if (errno == EINTR) continue;
        std::fprintf(stderr, "cannot wait for %s: %s\n", args[0], std::strerror(errno));
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "%s was killed by signal %d\n", args[0], WTERMSIG(status));
    else
        std::fprintf(stderr, "%s failed with exit status %d\n", args[0], WEXITSTATUS(status));
    return false;
}

}  // namespace audiogen
