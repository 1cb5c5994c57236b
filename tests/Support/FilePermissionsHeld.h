#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Holds this thread, and the threads that it starts, to the files' permissions while it lives, as root too, so that a
// folder made read-only refuses the game as it refuses a player.
class FilePermissionsHeld {
public:
    FilePermissionsHeld() {
        if (syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct held[2] = {saved[0], saved[1]};
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        changed = syscall(SYS_capset, &header, held) == 0;
    }
    ~FilePermissionsHeld() {
        if (changed) syscall(SYS_capset, &header, saved);
    }
    FilePermissionsHeld(const FilePermissionsHeld&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};
