#pragma once

#include <string>
#include <vector>

#include "Platform/Content/DataNode.h"

// One object of a template as data, with every `from` and every override worked in.
struct Blueprint {
    std::string Name;                      // may end in "#2" to tell it from a namesake
    std::string_view DeclaredIn;           // the file that first named it
    std::vector<std::string_view> RootOf;  // the files whose "@Name" references start here
    std::vector<DataNode> Properties;      // position, layer and the like
    std::vector<DataNode> Components;
    std::vector<DataNode> Exposed;  // short keys that stand for a deeper field
    std::vector<Blueprint> Children;

    // Worked out once and kept. Throws ContentError.
    static const Blueprint& OfTemplate(const std::string& path);
    static bool IsDefined(const std::string& path);
    static void Define(const std::string& path, const DataNode& root);

private:
    static Blueprint FromRoot(const std::string& path, const DataNode& root);
    void Apply(const DataNode& description);
    void ApplyKey(const DataNode& entry);
    void StartFrom(const DataNode& from);
    void ApplyChild(const DataNode& entry);
    void ApplyComponent(const DataNode& entry);
    void ApplyExposed(const DataNode& target, const DataNode& value);
    Blueprint* FindChild(std::string_view name);
    Blueprint& Descend(std::string_view path, const DataNode& blame);
};

// "Laser#2" is "Laser".
std::string_view WithoutOrdinal(std::string_view name);
