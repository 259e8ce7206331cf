// SPDX-License-Identifier: MIT
// Replacing a settings file's content so that a failure never loses it.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// Makes `content` the whole content of the file at `path`, creating the file
// when it is missing. A link is followed to its final target, which is the
// file replaced (the link stays a link). Saves into one folder hold a lock on
// the folder, one after another. The content goes to a new temporary file of
// the writer's own beside the target (".<name>.tmp"; what a writer of this
// user killed part way left there is removed first, anything else there makes
// the write fail), gets the target's owner, group and mode, is flushed to disk
// and renamed over the target, so the old file stays whole until the new one
// is complete. The target is rewritten in place instead (still flushed) when
// it has more than one link, when a replacement could not keep its owner,
// group and mode, when it cannot be renamed over (a bind mount) and when the
// folder, writable by someone, does not let this user create a file.
// Returns false, with no temporary file left, when the target is not a
// regular file, cannot be written, has no write permission bit or lies in a
// folder that has none (read-only, even for root), or the write fails; the
// old file is then unchanged, unless an in-place write failed part way;
// nothing but the target and the temporary file is ever written.
bool ReplaceFileContent(const std::string& path, std::string_view content) noexcept;

}  // namespace settings
