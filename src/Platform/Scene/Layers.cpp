/*
 * Reads the layer names and their contacts from Layers.yaml once, at the first question, and
 * answers from that table afterwards. A layer's number is its place in the list of names.
 */
#include "Platform/Scene/Layers.h"

#include <algorithm>
#include <array>

#include "Platform/Content/Content.h"

namespace Layers {
namespace {

struct Table {
    std::array<std::string, 32> Names;
    std::array<LayerMask, 32> Contacts;

    Table() {
        const DataNode& file = DataNode::FromFile("Layers.yaml");
        if (const DataNode* names = file.Find("Layers")) {
            // Checked before the names are written, as the array has no room for a 33rd.
            if (names->Items.size() > Names.size()) names->Fail("there can be at most 32 layers");
            std::ranges::transform(names->Items, Names.begin(), &DataNode::Text);
        }
        // Comes after the names, which Require searches.
        if (const DataNode* contacts = file.Find("Contacts"))
            for (const DataNode& layer : contacts->Items)
                for (const DataNode& other : layer.Items)
                    Connect(Require(layer, layer.Key), Require(other, other.Text));
    }

    std::optional<int> Find(std::string_view name) const {
        const auto found = std::ranges::find(Names, name);
        // Unused slots hold empty names, so an empty name would otherwise match the first of them.
        return found == Names.end() || name.empty() ? std::nullopt : std::optional<int>(found - Names.begin());
    }

    int Require(const DataNode& node, std::string_view name) const {
        if (!Find(name)) node.Fail(Format("unknown layer \"{0}\"", name));
        return *Find(name);
    }

    // Contact is mutual, so the file need list a pair only once: for 2 and 5, layer 2 gets bit 5
    // and layer 5 gets bit 2.
    void Connect(int a, int b) {
        Contacts[a] = Contacts[a] | LayerMask::Of(b);
        Contacts[b] = Contacts[b] | LayerMask::Of(a);
    }
};

const Table& GetTable() {
    static const Table table;
    return table;
}

}  // namespace

std::optional<int> Find(std::string_view name) { return GetTable().Find(name); }
const std::string& NameOf(int layer) { return GetTable().Names.at(layer); }
// A number outside 0 to 31 throws std::out_of_range.
LayerMask ContactsOf(int layer) { return GetTable().Contacts.at(layer); }

int Named(std::string_view name) {
    if (const std::optional<int> layer = Find(name)) return *layer;
    throw ContentError(Format("Layers.yaml: there is no layer \"{0}\"", name));
}

}  // namespace Layers
