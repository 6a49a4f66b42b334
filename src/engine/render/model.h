// 3D models, described as text in assets/models/<name>.model and turned into skinned meshes when first asked for.
// docs/models.md describes the text. A model stands on its origin and faces +z; its unit is a pixel of the reference
// screen. Models and materials never change and live as long as the process, so plain pointers to them are safe.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

struct Bone {
    std::string name;
    // An earlier bone, or -1.
    int parent = -1;
    // The joint in the model's space. No bone is turned or scaled at rest.
    Vec3 joint;
};

// The colours that a mesh's named paints stand for.
struct Material {
    std::string name;
    std::map<std::string, Color, std::less<>> colors;

    // From assets/models/materials.txt; null, and reported as missing, when it is not there.
    static const Material* Find(std::string_view name);
};

struct Mesh {
    struct Vertex {
        Vec3 position, normal;
        std::array<std::uint8_t, 2> bones{};
        // The share of the second bone.
        float blend = 0;
        // An index into `paints`.
        std::uint8_t paint = 0;
        // Marks (eyes, buttons) lie in their surface, have no outline, and are drawn this much nearer than it.
        float lift = 0;
        // A mark's: 0 in its middle and 1 or -1 at its edge, where it fades out; a line has 1 on one side and -1 on
        // the other.
        float edge = 0;
        // A mark's: how many vertices on lies the one across it, on a line's other side or in the middle of a spot;
        // the renderer widens a mark that is narrower than a pixel. 0 where there is none, or it comes first.
        std::int16_t across = 0;
        // How much nearer the outline is drawn, so that it shows where this shape sinks into another.
        float outlineLift = 0;
    };
    using Triangle = std::array<std::uint16_t, 3>;
    // The box around the vertices that a bone moves.
    struct Reach {
        int bone = 0;
        Vec3 min, max;
    };

    std::string name;
    std::vector<Vertex> vertices;
    // (b - a) x (c - a) points outward.
    std::vector<Triangle> triangles;
    // Each is "#rrggbb" or a name that the material gives a colour.
    std::vector<std::string> paints;
    std::vector<Reach> reaches;

    // One colour a paint; a name that the material lacks is white.
    std::vector<Color> Palette(const Material* material) const;
};

struct Model {
    std::vector<Bone> bones;
    std::vector<Mesh> meshes;

    // `detail` multiplies the sides and rings of every shape: about 1 for a crowd, 2 or 3 for a close-up.
    // Throws std::runtime_error, naming the line, when the file is missing or faulty.
    static const Model& Load(std::string_view name, float detail = 1);
    // `include` gives the text of another model by its name.
    static Model Parse(std::string_view text, float detail,
                       const std::function<std::string(const std::string&)>& include = {});

    // Null when there is none.
    const Mesh* FindMesh(std::string_view name) const;
};
