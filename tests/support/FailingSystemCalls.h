#pragma once

// Makes chosen system calls of the calling process fail from then on, as on a
// disk or share that has begun to fail. There is no undoing it: call it in a
// child process (a death test) so the failures end with the child.

#ifdef __linux__
#include <cstddef>
#include <initializer_list>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each of `calls` fails with `err`; with `fromDescriptor` at 0 or over, only
// where its first argument (the file descriptor) is at least that, so the
// standard streams a test reports on keep working.
inline bool FailSystemCalls(std::initializer_list<long> calls, int err, int fromDescriptor = -1)
{
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long nr : calls) {
        if (fromDescriptor < 0) {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(nr), 0, 1));
        } else {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(nr), 0, 4));
            filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, __u32(fromDescriptor), 0, 1));
        }
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | __u32(err)));
        // The descriptor took the call's number's place: no other call matches.
        if (fromDescriptor >= 0) filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Whether this system lets a process filter its own calls (some sandboxes and
// kernels do not); tried in a child, which leaves this process as it was.
inline bool SystemCallsCanBeMadeToFail()
{
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) _exit(FailSystemCalls({}, 0) ? 0 : 2);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif
