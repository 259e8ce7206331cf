// SPDX-License-Identifier: MIT
// Replacing a settings file's content so that a failure never loses it.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// Makes `content` the whole content of the file at `path`, creating the file
// when it is missing. A link is followed to its final target, which is the
// file replaced (the link stays a link). The content goes to a temporary file
// beside the target (".<name>.tmp", locked while in use, so that a writer
// killed part way leaves at most that one file, which the next write takes
// over), is flushed to disk and renamed over the target, so the old file
// stays whole until the new one is complete; only when the folder
// does not let the user create a file is a writable target rewritten in place.
// Returns false, with the old file unchanged and no temporary file left, when
// the target is not a regular file, cannot be written or the write fails.
bool ReplaceFileContent(const std::string& path, std::string_view content) noexcept;

}  // namespace shell
