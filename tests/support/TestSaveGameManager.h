#pragma once

#include "platform/base/Log.h"
#include "state/saving/SaveGameHolder.h"

namespace vusk::test {

/// Hands a prepared save game to the services under test. It stores nothing, and refuses to try.
class TestSaveGameManager final : public SaveGameHolder {
public:
    void InvokeSaveGameLoaded() { RaiseLoaded(); }

    void Load(Callback callback) override { Refuse("Load", callback); }
    void Save(Callback callback, SaveTarget /*saveTarget*/) override { Refuse("Save", callback); }
    void DeleteSaveGame(SaveTarget /*saveTarget*/, std::function<void()> /*callback*/) override {
        Refuse("DeleteSaveGame", {});
    }

private:
    static void Refuse(std::string_view operation, const Callback& callback) {
        Log::Error("TestSaveGameManager: {} is not implemented", operation);
        Answer(callback, false);
    }
};

}  // namespace vusk::test
