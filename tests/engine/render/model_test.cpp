/*
 * Parses a small figure from text and checks the mesh, the error messages and the packing of posed
 * models into sheets. The three tests share the figure's text, and each parses its own model from
 * it. The packing test goes on from the model to a draw list, from there to the cells of its
 * sheets, and at last to the triangles drawn in each cell.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace {

// Bones are numbered in the order they arise: Root is 0, ArmR is 1 and its mirrored twin ArmL is
// 2.
constexpr std::string_view kFigure = R"(
bone Root at 0 0 0
bone ArmR on Root at 10 20 0 mirror  // and ArmL
mesh body
ball Root fur at 0 20 0 size 10 20 10
spot #ff0000 at 0 20 size 2 2
tube mirror
  | Root fur 10 20 0 3
  | ArmR fur 30 20 0 3
)";

TEST(Model, ShapesFaceOutwardAndMirrorOntoTheOtherBone) {
    const Model model = Model::Parse(kFigure, 2);
    ASSERT_EQ(model.bones.size(), 3);
    EXPECT_EQ(model.bones[2].name, "ArmL");
    const Mesh& mesh = model.meshes.at(0);
    for (const auto& [a, b, c] : mesh.triangles) {
        const Vec3 corner = mesh.vertices[a].position;
        // Corners run anticlockwise seen from outside: (0,0,0), (1,0,0), (0,1,0) give a face
        // towards +z, and the normal has to point to the same side.
        const Vec3 face = (mesh.vertices[b].position - corner).Cross(mesh.vertices[c].position - corner);
        ASSERT_GT(face.Dot(mesh.vertices[a].normal), 0);
    }
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // Leaves only the far ends of the tube, which reach x = 30 and, mirrored, x = -30.
        // Vertices nearer the middle may be shared between bones.
        if (std::abs(vertex.position.x) < 29) continue;
        EXPECT_EQ(vertex.bones[1], vertex.position.x > 0 ? 1 : 2);
        EXPECT_EQ(vertex.blend, 1);
    }
}

TEST(Model, AFaultNamesItsLine) {
    for (const char* line :
         {"ball Nose fur at 0 0 0 size 1 1 1", "ball Root fur at 0 0", "ball Root #12 at 0 0 0 size 1 1 1",
          "tube | Root fur 0 0 0 1", "spot fur at 90 0 size 1 1", "cube"}) {
        // The figure ends with a line break, so the faulty text stands on a line of its own and
        // can be looked for whole in the message.
        EXPECT_THAT([&] { Model::Parse(std::string(kFigure) + line, 1); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(line)));
    }
}

TEST(Model, EveryPosedModelStaysWithinItsOwnCellOfASheet) {
    const Model model = Model::Parse(kFigure, 1);
    DrawList list;
    list.Begin({720, 1280}, {});
    // Large and small models are mixed so that one sheet cannot hold them all, which is checked
    // below.
    for (const float scale : {1.f, 9.f, 14.f, 2.f, 12.f, 90.f, 1.f}) {
        const Affine root = Affine::FromPose({360, 300}, {20, 70 * scale, 10}, Vec3::All(scale));
        const Affine raised = root * Affine::FromPose({}, {0, 0, 40}, Vec3::All(1));
        // One matrix for each bone, in bone order, so only ArmR is raised. The list is given the
        // mesh's address, so the model has to outlive it.
        list.AddModel({.meshes = {{&model.meshes[0]}}, .skin = {root, raised, root}, .scale = scale}, {});
    }
    EXPECT_GT(list.ModelSheets().size(), 1);

    size_t cells = 0;
    for (const ModelSheet& sheet : list.ModelSheets()) {
        std::vector<Rect> areas;
        for (const ModelSheet::Cell& cell : sheet.cells) {
            const Rect bounds = cell.model.Bounds();
            // Bounds are carried into the sheet by zoom and offset: an edge at 100 with zoom 0.5
            // and offset 8 lands at 58.
            const Rect place{bounds.min * cell.zoom + cell.offset, bounds.max * cell.zoom + cell.offset};
            EXPECT_EQ(cell.area.Intersect({{}, sheet.extent}), cell.area);
            // An intersection that equals its first operand means that this lies wholly within the
            // second.
            EXPECT_EQ(place.Intersect(cell.area), place);
            for (const Rect& other : areas) EXPECT_TRUE(cell.area.Intersect(other).IsEmpty());
            areas.push_back(cell.area);

            ToonTriangles triangles;
            triangles.Add(cell);
            for (const auto& [lot, vertices] : {std::pair{&triangles.surfaces, &triangles.vertices},
                                                {&triangles.marks, &triangles.vertices},
                                                {&triangles.outlines, &triangles.outlineVertices},
                                                {&triangles.largeOutlines, &triangles.outlineVertices}}) {
                for (const std::uint32_t index : *lot) {
                    // The negative inset widens the place by a hundredth, which leaves room for
                    // rounding.
                    ASSERT_TRUE(place.Inset(Insets::All(-0.01f)).Contains((*vertices)[index].position.XY()));
                }
            }
            ++cells;
        }
    }
    // Seven scales were added, so no model was lost or placed twice.
    EXPECT_EQ(cells, 7);
}

}  // namespace
