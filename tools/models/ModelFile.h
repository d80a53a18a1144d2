#pragma once

#include "models/Shape.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tw::models {

/// The names of the game's materials (Materials/<name>), which replace those of the file on loading.
constexpr const char* kSceneryMaterial = "Lit";
constexpr const char* kHeroMaterial = "Hero";
constexpr const char* kSailMaterial = "Sail";
constexpr const char* kVegetationMaterial = "Vegetation";
constexpr const char* kGlowMaterial = "Glow";

struct BlendShape {
    std::string name;
    std::function<Vec3(const Corner&)> offset;
};

struct Node {
    std::string name;
    Shape shape;
    std::string material = kSceneryMaterial;
    Vec3 position;
    Quat rotation;
    float scale = 1;
    int parent = -1;
    /// Each face follows the bone that it is bound to.
    bool skinned = false;
    List<BlendShape> blendShapes;
};

/// One node's keys, evenly spread over the clip. Either list may be empty.
struct Track {
    int node = 0;
    List<Vec3> positions;
    List<Quat> rotations;
};

struct Clip {
    std::string name;
    float length = 0;
    List<Track> tracks;
};

/// A model on its way to a binary glTF file.
struct ModelFile {
    /// The bones come first.
    List<Node> nodes;
    /// For each bone, from the model's space into its own.
    List<Mat4> inverseBindPoses;
    List<Clip> clips;

    /// Adds a node, unless its shape is empty.
    void addPart(std::string name, Shape shape, std::string material = kSceneryMaterial);
    void save(const std::filesystem::path& path) const;
};

} // namespace tw::models
