#pragma once

#include "engine/render/model/Model.h"

#include <map>

struct PartDescription;

// Builds a model from its file and from those that it extends and uses. Mistakes throw DataError.
class ModelReader {
public:
    // `path` is a scalar, and the place of the error when there is no such file.
    static Model Read(const Value& path) { return ModelReader(0).Build(path, nullptr); }

private:
    // What a part takes from the groups around it.
    struct Group {
        Mat4 placement{1};
        std::string bone = "root";
        std::optional<glm::u8vec4> paint;
        float glow = 0;
        bool mirrored = false;
    };

    explicit ModelReader(int depth) : depth(depth) {}

    Model Build(const Value& path, const Value* arguments);
    void AddFile(const Value& path, const Value* arguments);
    void AddBone(const Value& description);
    void AddSocket(const Value& description);
    void AddParts(const Value& parts, const Group& group);
    void AddCopy(const Value& written, const PartDescription& part, const Group& group);
    void AddJointed(const Model& other, const Value& written, const PartDescription& part, const Group& group,
                    int bone);
    void AddTriangles(std::span<const uint32_t> indices, size_t firstVertex, const Mat4& placement);

    Model model;
    // The names of parts that a file further down the line leaves out, and whether each was met.
    std::map<std::string, bool> leftOut;
    int depth;
};
