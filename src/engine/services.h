#pragma once

namespace engine {

class Audio;
class Device;
class Log;
class Random;
class TemplateCatalog;
class FieldOverrides;
class SaveStore;
class PreferencesStore;
class SceneLoader;
class AssetCatalog;

// What a scene can reach outside itself. The runtime (or a test world) owns every piece; a scene
// and its components only borrow them.
struct Services {
    Log* log = nullptr;
    Random* random = nullptr;
    Audio* audio = nullptr;
    Device* device = nullptr;
    const TemplateCatalog* templates = nullptr;
    const FieldOverrides* overrides = nullptr;
    SaveStore* save_store = nullptr;
    PreferencesStore* preferences = nullptr;
    SceneLoader* loader = nullptr;
    const AssetCatalog* assets = nullptr;
};

}  // namespace engine
