#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace sortbeam {

// How far a walk under one folder may go. A folder is judged by a few dozen files, so these
// only stop trees that are pathological (a chain of thousands of empty folders, millions of
// entries without a file among them) from costing unbounded time, memory or descriptors.
struct WalkLimits {
    std::size_t maxDepth = 128;        // folder levels below the root that are entered
    std::size_t maxEntries = 100'000;  // entries looked at, folders included
};

// Calls `visit` with the name of every entry beneath `root` that exists and is not a folder
// (a symbolic link counts as what it points to), in the file system's order, depth first, a
// folder's contents right after the folder itself, as a recursive listing gives them. Hidden
// entries are skipped and hidden folders never entered; folders reached through symbolic links
// are not entered either. Folders that cannot be opened are skipped. Stops when `visit`
// returns false or a limit is reached. Memory grows with the depth, not with the length of the
// paths: each level keeps only its open folder.
void forEachVisibleFile(const std::string& root, const std::function<bool(std::string_view)>& visit,
                        const WalkLimits& limits = {});

}  // namespace sortbeam
