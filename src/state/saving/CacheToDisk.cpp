/*
 * Moves JSON between memory and the profile's files; the header's templates convert types on top
 * of it. Saving and deleting log their failures here, while loading returns them to `Load`, which
 * logs them.
 */
#include "state/saving/CacheToDisk.h"

#include "platform/device/ProfileFiles.h"
#include "platform/engine/Inject.h"

namespace vusk::CacheToDisk {

void SaveJson(const Json& json, std::string_view filename) {
    if (const auto saved = Inject<ProfileFiles>()->Write(filename, DumpJson(json)); !saved)
        Log::Error("Unable to save {} to disk: {}", filename, saved.Error());
}

Result<Json> LoadJson(std::string_view filename) {
    const Inject<ProfileFiles> files;
    // A missing file counts as success with null JSON, not as a failure.
    if (!files->Exists(filename)) return Json();
    const auto text = files->Read(filename);
    if (!text) return Failure{"the file cannot be read"};
    return ParseJson(*text);
}

void Delete(std::string_view filename) {
    if (const auto deleted = Inject<ProfileFiles>()->Delete(filename); !deleted)
        Log::Error("{}", deleted.Error());
}

}  // namespace vusk::CacheToDisk
