/*
 * Holds the single table tying target names to their entry functions; a target can be found by
 * name once it has a row here.
 */
#include "fuzz/entries/FuzzTarget.h"

#include "fuzz/entries/DataAssetInput.h"
#include "fuzz/entries/LevelDocumentInput.h"
#include "fuzz/entries/PrefsFileInput.h"
#include "fuzz/entries/StoredDocumentInput.h"
#include "fuzz/entries/TuningImportInput.h"

namespace Velorun::Fuzz {

const std::vector<FuzzTarget>& FuzzTarget::All() {
    // Built on the first call and kept until exit, so pointers handed out by Find stay valid.
    static const std::vector<FuzzTarget> targets = {
        {"prefs_file", &PrefsFileInput::Run},
        {"profile_document", &StoredDocumentInput::RunProfile},
        {"settings_document", &StoredDocumentInput::RunSettings},
        {"level_document", &LevelDocumentInput::Run},
        {"data_asset", &DataAssetInput::Run},
        {"tuning_import", &TuningImportInput::Run},
    };
    return targets;
}

const FuzzTarget* FuzzTarget::Find(std::string_view name) {
    for (const FuzzTarget& target : All())
        if (name == target.name) return &target;
    return nullptr;
}

} // namespace Velorun::Fuzz
