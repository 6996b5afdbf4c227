#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace engine {

// Runs the body in a forked child, so that limits, identities and locks it sets stay there; returns
// what the body returned ("" when all was well), or a description of how the child ended.
inline std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "cannot make a pipe";
    }
    const pid_t child = fork();
    if (child < 0) {
        return "cannot fork";
    }
    if (child == 0) {
        close(fds[0]);
        const std::string report = body();
        const bool written =
            write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report += " (the child ended with status " + std::to_string(status) + ")";
    }
    return report;
}

// What a child's report starts with when the test cannot be made here.
inline constexpr const char* kSkip = "skip: ";

// Write protection means nothing to root: a child that is root gives the folder to the account
// "nobody" and becomes it. Returns a report starting with kSkip when that cannot be done.
inline std::string BecomeUnprivileged(const std::filesystem::path& folder) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) {
        return "";
    }
    std::error_code ec;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(folder, ec)) {
        lchown(entry.path().c_str(), kNobody, kNobody);
    }
    if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
        return std::string(kSkip) + "cannot give up root";
    }
    return "";
}

}  // namespace engine
