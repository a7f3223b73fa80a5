#pragma once

#include "engine/inject/scene_context.h"

namespace velmora {

/// Binds, once for the module: the message bus, the data bucket, the scene commands, the application support and the
/// asset loader.
class AppFrameworkProjectInstaller final : public engine::Installer {
public:
    enum class RemoteAssetsSystem { Catalog };

    void InstallBindings(engine::Container& container) override;
    void Describe(engine::Fields& f) override { f("_assetsControlSystem", _assetsControlSystem); }

private:
    RemoteAssetsSystem _assetsControlSystem = RemoteAssetsSystem::Catalog;
};

/// Binds, for each scene, the commands that make controllers and actors from that scene's bindings.
class AppFrameworkSceneInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace velmora
