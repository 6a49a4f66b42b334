/*
 * Turns the text of a model into bones and skinned meshes, and keeps the results for as long as
 * the process runs. Load looks in its cache first and otherwise has Parse run a ModelReader, which
 * joins lines into commands and lets each add to the model. The order of the text matters: a bone
 * comes before whatever names it, a mesh before its shapes, and a mark after the shape it lies on.
 * Faults are thrown as std::runtime_error and gain the text of their command on the way out.
 */
#include "engine/render/model.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/files.h"
#include "core/log.h"
#include "core/strings.h"
#include "engine/render/model_shapes.h"

namespace {

using Shapes::Surface;
using Words = std::vector<std::string>;

// Negates x, which turns triangles inside out until Shapes::Moved swaps their corners.
constexpr Affine kMirror{.x = {-1, 0, 0}};
// Half a turn about y. It is its own inverse, so AddMark can use it both to turn a host and to
// bring the mark back.
constexpr Affine kAboutFace{.x = {-1, 0, 0}, .z = {0, 0, -1}};

// The words of a line, up to a "//".
Words WordsOf(std::string_view line) {
    Words words = Split(line.substr(0, line.find("//")), " ");
    std::erase(words, "");
    return words;
}

Color ParseColor(std::string_view text) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The parse has to end exactly at the seventh character: "#12g456" stops at the "g" and is
    // refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw std::runtime_error(Format("\"{0}\" is no colour", text));
    }
    return Color::Hex(rgb);
}

std::string ReadModelFile(const std::string& file) {
    auto text = ReadFile(AssetFolder() + "/models/" + file);
    if (!text) throw std::runtime_error("The model file " + file + " is missing");
    return *text;
}

// A command with its plain words first, then its options, each a keyword and the words that follow it.
class Line {
public:
    explicit Line(Words words) : words_(std::move(words)) {}

    const std::string& Word(size_t index) const {
        if (index >= words_.size()) throw std::runtime_error("a word is missing");
        return words_[index];
    }
    float Number(size_t index) const {
        const auto number = TryParseDouble(Word(index));
        if (!number) throw std::runtime_error(Format("\"{0}\" is no number", Word(index)));
        return static_cast<float>(*number);
    }
    Vec2 Pair(size_t index) const { return {Number(index), Number(index + 1)}; }
    Vec3 Triple(size_t index) const { return {Pair(index), Number(index + 2)}; }

    // Where the words after each occurrence of the keyword begin.
    std::vector<size_t> Every(std::string_view keyword) const {
        std::vector<size_t> places;
        // Starts after the command itself. A keyword that ends the line gives an index beyond the
        // words, which Word() then reports as a missing word.
        for (size_t i = 1; i < words_.size(); ++i) {
            if (words_[i] == keyword) places.push_back(i + 1);
        }
        return places;
    }
    bool Has(std::string_view keyword) const { return !Every(keyword).empty(); }
    size_t After(std::string_view keyword) const {
        if (!Has(keyword)) throw std::runtime_error(Format("\"{0}\" is missing", keyword));
        return Every(keyword).front();
    }
    float Option(std::string_view keyword, float fallback) const {
        return Has(keyword) ? Number(After(keyword)) : fallback;
    }
    Vec3 Option(std::string_view keyword, Vec3 fallback) const {
        return Has(keyword) ? Triple(After(keyword)) : fallback;
    }
    int Count(std::string_view keyword, int fallback, int least) const {
        // Held between `least` and 64, with any fraction cut off: "sides 2" with a least of 3
        // gives 3, and "sides 5.7" gives 5. Detailed() multiplies afterwards, so the final number
        // may exceed 64.
        return static_cast<int>(std::clamp<float>(Option(keyword, static_cast<float>(fallback)), least, 64));
    }

private:
    Words words_;
};

// Carries state from one command to the next: the mesh being filled, the last shape, and how many
// marks lie on it.
class ModelReader {
public:
    ModelReader(float detail, std::function<std::string(const std::string&)> include)
        : detail_(detail), include_(std::move(include)) {}

    void Read(std::string_view text) {
        // A line that begins with "|" carries on the one before.
        std::vector<Words> commands;
        for (const std::string& line : Split(text, "\n")) {
            Words words = WordsOf(line);
            if (words.empty()) continue;
            // The "|" stays among the words, because Tube and Stroke find their points by it. With
            // no command before it, it becomes a command itself and Run refuses it.
            if (words[0] != "|" || commands.empty()) commands.emplace_back();
            commands.back().insert(commands.back().end(), words.begin(), words.end());
        }
        // Commands run after the whole text has been gathered, since a later line may still carry
        // one on.
        for (const Words& words : commands) {
            try {
                Run(Line(words));
            } catch (const std::runtime_error& fault) {
                // A fault in an included model passes through here twice or more, so its message
                // names the inner command first and then the "include" that led to it.
                throw std::runtime_error(Format("{0} in: {1}", fault, Join(words, " ")));
            }
        }
    }

    Model model;

private:
    void Run(const Line& line) {
        const std::string& command = line.Word(0);
        // The included text goes through this same reader, so its bones, current mesh and last
        // shape remain for the lines that follow. Without an `include_` function the command
        // counts as unknown.
        if (command == "include" && include_) return Read(include_(line.Word(1)));
        if (command == "bone") return AddBone(line);
        if (command == "mesh") return ChooseMesh(line.Word(1));
        if (command == "ball") return AddShape(line, Ball(line));
        if (command == "tube") return AddShape(line, Tube(line));
        if (command == "spot") return AddMark(line, Spot(line));
        if (command == "line") return AddMark(line, Stroke(line));
        throw std::runtime_error("unknown command");
    }

    void AddBone(const Line& line) {
        // BoneIndex finds just the bones read so far, so a parent's index is below its child's.
        // ModelRenderer relies on that to build and pose the bones in one pass.
        const int parent = line.Has("on") ? BoneIndex(line.Word(line.After("on"))) : -1;
        const Bone bone{line.Word(1), parent, line.Triple(line.After("at"))};
        model.bones.push_back(bone);
        // "bone HandR on ArmR at 5 2 0 mirror" also adds HandL at -5 2 0 below ArmL, which must
        // exist by then. A parent on the middle line serves both.
        if (line.Has("mirror")) model.bones.push_back({Twin(bone.name), TwinIndex(parent), kMirror.Point(bone.joint)});
    }

    // Naming a known mesh again goes on filling it. The place is kept as an index, because adding
    // a mesh may move the others in memory.
    void ChooseMesh(const std::string& name) {
        const Mesh* known = model.FindMesh(name);
        mesh_ = known ? static_cast<size_t>(known - model.meshes.data()) : model.meshes.size();
        if (!known) model.meshes.push_back({name});
    }

    // The shape starts as a ball of radius 1, so "size" gives its radii and not its full widths.
    Surface Ball(const Line& line) {
        const Affine place = Affine::FromPose(line.Triple(line.After("at")), line.Option("turn", Vec3{}),
                                              line.Triple(line.After("size")));
        return Shapes::Ball(place, Detailed(line.Count("sides", 8, 3), 3), Detailed(line.Count("rings", 4, 2), 2),
                            BoneIndex(line.Word(1)), PaintIndex(line.Word(2)));
    }

    Surface Tube(const Line& line) {
        std::vector<Shapes::Knot> knots;
        // After each "|" come bone, paint, x, y, z and radius, so the centre begins two words on
        // and the radius is five on.
        for (const size_t at : line.Every("|")) {
            knots.push_back(
                {line.Triple(at + 2), line.Number(at + 5), BoneIndex(line.Word(at)), PaintIndex(line.Word(at + 1))});
        }
        if (knots.size() < 2) throw std::runtime_error("a tube needs two knots");
        // The second number is the steps between two knots: 1 at normal detail, 2 at a detail of
        // 2.
        return Shapes::Tube(knots, {Detailed(line.Count("sides", 6, 3), 3), Detailed(1, 1), line.Option("cap", 1.f),
                                    line.Option("squash", Vec3::All(1))});
    }

    // Flat, and without bones or paint: AddMark supplies those once it has laid the figure on its
    // shape.
    Surface Spot(const Line& line) const {
        return Shapes::Disc(line.Pair(line.After("at")), line.Pair(line.After("size")), line.Option("turn", 0.f),
                            Detailed(line.Count("sides", 8, 3), 3), Detailed(1, 1));
    }

    Surface Stroke(const Line& line) const {
        std::vector<Vec2> points;
        for (const size_t at : line.Every("|")) points.push_back(line.Pair(at));
        if (points.size() < 2) throw std::runtime_error("a line needs two points");
        return Shapes::Stroke(points, line.Option("width", 1.4f), Detailed(1, 1));
    }

    // "around 4" puts copies at 0, 90, 180 and 270 degrees about the model's y axis, and "mirror"
    // adds a twin to each. Marks that follow are laid on the shape as described, not on its copies
    // or twins.
    void AddShape(const Line& line, Surface shape) {
        for (Mesh::Vertex& vertex : shape.vertices) vertex.outlineLift = line.Option("edge", 1.f);
        const int copies = line.Count("around", 1, 1);
        for (int copy = 0; copy < copies; ++copy) {
            const float degrees = 360.f * static_cast<float>(copy) / static_cast<float>(copies);
            Append(Shapes::Moved(shape, Affine::FromPose({}, {0, degrees, 0}, Vec3::All(1))), line.Has("mirror"));
        }
        host_ = std::move(shape);
        marksOnHost_ = 0;
    }

    // LayOn works from the +z side, so for "back" the host is turned about first and the finished
    // mark turned back with it. Seen from behind, x therefore runs the other way: a back mark at x
    // = 3 ends up at x = -3.
    void AddMark(const Line& line, Surface mark) {
        const Affine side = line.Has("back") ? kAboutFace : Affine{};
        Shapes::LayOn(mark, Shapes::Moved(host_, side));
        // Enough to clear the ridges of the surface, and each mark above those before it.
        const float lift = 1.5f + 0.25f * static_cast<float>(marksOnHost_++);
        for (Mesh::Vertex& vertex : mark.vertices) {
            vertex.paint = PaintIndex(line.Word(1));
            vertex.lift = lift;
            // Has to come after LayOn, which takes the bones from the host. With the same bone in
            // both slots the blend no longer matters.
            if (line.Has("on")) vertex.bones.fill(BoneIndex(line.Word(line.After("on"))));
        }
        Append(Shapes::Moved(mark, side), line.Has("mirror"));
    }

    void Append(const Surface& surface, bool withTwin) {
        Mesh& mesh = CurrentMesh();
        const size_t first = mesh.vertices.size();
        // Triangles hold their corners in 16 bits. A twin is checked again when it is appended in
        // its turn.
        if (first + surface.vertices.size() > std::numeric_limits<std::uint16_t>::max()) {
            throw std::runtime_error("too many vertices");
        }
        for (const Mesh::Vertex& vertex : surface.vertices) {
            mesh.vertices.push_back(vertex);
            // Both bones count whatever the blend, so a box may be larger than what the bone
            // really moves, but not smaller.
            for (const int bone : vertex.bones) Extend(mesh.reaches, bone, vertex.position);
        }
        for (Mesh::Triangle triangle : surface.triangles) {
            // Corners count from the surface's own first vertex: with 100 vertices already in the
            // mesh, corner 3 becomes 103.
            for (std::uint16_t& corner : triangle) corner += first;
            mesh.triangles.push_back(triangle);
        }
        if (!withTwin) return;
        Surface twin = Shapes::Moved(surface, kMirror);
        for (Mesh::Vertex& vertex : twin.vertices) {
            // The reflected vertices must follow the bones of the other side, or the left arm
            // would move with the right. A missing twin bone is a fault.
            for (std::uint8_t& bone : vertex.bones) bone = TwinIndex(bone);
        }
        // No twin this time, which ends the recursion.
        Append(twin, false);
    }

    static void Extend(std::vector<Mesh::Reach>& reaches, int bone, Vec3 point) {
        const auto reach = std::ranges::find(reaches, bone, &Mesh::Reach::bone);
        // The box starts as a single point. Starting from zeros instead would stretch it to the
        // origin.
        if (reach == reaches.end()) return reaches.push_back({bone, point, point});
        for (int axis = 0; axis < 3; ++axis) {
            reach->min[axis] = std::min(reach->min[axis], point[axis]);
            reach->max[axis] = std::max(reach->max[axis], point[axis]);
        }
    }

    Mesh& CurrentMesh() {
        if (model.meshes.empty()) throw std::runtime_error("no mesh has begun");
        return model.meshes[mesh_];
    }

    std::uint8_t BoneIndex(const std::string& name) const {
        const auto bone = std::ranges::find(model.bones, name, &Bone::name);
        if (bone == model.bones.end()) throw std::runtime_error("no bone " + name);
        return static_cast<std::uint8_t>(bone - model.bones.begin());
    }

    // The mirror image of "ArmR" is "ArmL"; a bone on the middle line is its own.
    static std::string Twin(std::string name) {
        // Works one way: "ArmL" stays "ArmL", so a mirrored line has to describe the R side.
        if (name.ends_with('R')) name.back() = 'L';
        return name;
    }
    // A parent of -1 has no name to look up and stays -1.
    int TwinIndex(int bone) const { return bone < 0 ? bone : BoneIndex(Twin(model.bones[bone].name)); }

    std::uint8_t PaintIndex(const std::string& paint) {
        // Called just for its exception, so that a bad colour is reported with its line and not
        // later by Palette. Names are not checked, as the material is not known yet.
        if (paint.starts_with('#')) ParseColor(paint);
        std::vector<std::string>& paints = CurrentMesh().paints;
        const auto index = static_cast<size_t>(std::ranges::find(paints, paint) - paints.begin());
        // Each mesh has its own list, in order of first use; vertices refer to places in it, so
        // entries must not be moved.
        if (index == paints.size()) paints.push_back(paint);
        return static_cast<std::uint8_t>(index);
    }

    // Rounds, then applies the least that still makes a shape: 6 sides at a detail of 0.25 give
    // 1.5, rounded to 2 and raised to 3.
    int Detailed(int count, int least) const {
        return std::max(static_cast<int>(std::lround(static_cast<float>(count) * detail_)), least);
    }

    float detail_;
    std::function<std::string(const std::string&)> include_;
    size_t mesh_ = 0;
    // The last shape, on which marks are laid.
    Surface host_;
    // Starts again with each shape. The first mark is lifted by 1.5, the second by 1.75 and the
    // third by 2.
    int marksOnHost_ = 0;
};

// One material a line: its name, then pairs of a paint and its colour.
std::vector<Material> ReadMaterials() {
    std::vector<Material> materials;
    for (const std::string& line : Split(ReadModelFile("materials.txt"), "\n")) {
        const Words words = WordsOf(line);
        if (words.empty()) continue;
        materials.push_back({words[0]});
        // Words 1 and 2 are a pair, then 3 and 4. A last paint without a colour is passed over,
        // and a repeated paint takes its later colour.
        for (size_t i = 1; i + 1 < words.size(); i += 2) materials.back().colors[words[i]] = ParseColor(words[i + 1]);
    }
    return materials;
}

}  // namespace

const Material* Material::Find(std::string_view name) {
    // Read on the first call and unchanged after, which keeps the returned pointers valid. If
    // reading throws, the next call tries again.
    static const std::vector<Material> materials = ReadMaterials();
    const auto material = std::ranges::find(materials, name, &Material::name);
    if (material != materials.end()) return &*material;
    Log::Missing("material", name);
    return nullptr;
}

std::vector<Color> Mesh::Palette(const Material* material) const {
    std::vector<Color> palette;
    for (const std::string& paint : paints) {
        // The material is asked first, even for a paint written as "#rrggbb". Colours stay in the
        // order of `paints`, so that a vertex's paint indexes them.
        const bool isNamed = material && material->colors.contains(paint);
        palette.push_back(isNamed ? material->colors.at(paint) : paint.starts_with('#') ? ParseColor(paint) : Color{});
    }
    return palette;
}

const Model& Model::Load(std::string_view name, float detail) {
    // A map leaves its entries in place as it grows, so references handed out earlier stay good.
    // The same name at another detail is a separate model.
    static std::map<std::pair<std::string, float>, Model> loaded;
    const std::pair key(std::string(name), detail);
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;
    const auto read = [](const std::string& model) { return ReadModelFile(model + ".model"); };
    // The right side of the assignment runs first, so when Parse throws, no empty model is left
    // here to be found next time.
    return loaded[key] = Parse(read(key.first), detail, read);
}

Model Model::Parse(std::string_view text, float detail, const std::function<std::string(const std::string&)>& include) {
    ModelReader reader(detail, include);
    reader.Read(text);
    // A member of a local is not moved by itself; without the move the whole model would be
    // copied.
    return std::move(reader.model);
}

const Mesh* Model::FindMesh(std::string_view name) const {
    const auto mesh = std::ranges::find(meshes, name, &Mesh::name);
    return mesh == meshes.end() ? nullptr : &*mesh;
}
