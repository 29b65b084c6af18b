/*
 * Walks a folder tree depth first. It keeps a stack with one open directory handle per level and
 * opens each child relative to its parent's descriptor, so no full path is ever built. Each pass
 * reads one entry from the top handle; a handle with no entries left is popped, and its parent
 * resumes where it stopped. Folders are judged without following links, files with links followed.
 */
#include "sortbeam/categorise/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

namespace sortbeam {
namespace {

struct DirClose {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirPtr = std::unique_ptr<DIR, DirClose>;

// Opened relative to its parent's descriptor, so no level needs the path from the root.
DirPtr openFolder(int parent, const char* name) {
    // O_DIRECTORY and O_NOFOLLOW make a file or a symbolic link fail here, so such a root gives an
    // empty walk.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    DIR* dir = ::fdopendir(fd);
    // On failure fdopendir leaves the descriptor with the caller; on success closedir later closes
    // it.
    if (dir == nullptr) ::close(fd);
    return DirPtr(dir);
}

bool isRealFolder(int parent, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
    struct stat st {};
    return ::fstatat(parent, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// The entry exists once links are followed, and is no folder.
bool isNonFolder(int parent, const char* name) {
    struct stat st {};
    return ::fstatat(parent, name, &st, 0) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

void forEachVisibleFile(const std::string& root, const std::function<bool(std::string_view)>& visit,
                        const WalkLimits& limits) {
    std::vector<DirPtr> open;
    if (DirPtr first = openFolder(AT_FDCWD, root.c_str())) open.push_back(std::move(first));
    std::size_t seen = 0;
    while (!open.empty()) {
        DIR* dir = open.back().get();
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            open.pop_back();
            continue;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Hidden entries and folders count toward the limit, "." and ".." do not; reaching it ends
        // the whole walk, not just this folder.
        if (++seen > limits.maxEntries) return;
        if (name.starts_with('.')) continue;
        const int parent = ::dirfd(dir);
        if (isRealFolder(parent, *entry)) {
            // open.size() is the current folder's depth plus one: with maxDepth 0 the root alone
            // gives size 1, which exceeds it, so no child is entered.
            if (open.size() <= limits.maxDepth) {
                if (DirPtr child = openFolder(parent, entry->d_name))
                    open.push_back(std::move(child));
            }
            continue;
        }
        if (isNonFolder(parent, entry->d_name) && !visit(name)) return;
    }
}

}  // namespace sortbeam
