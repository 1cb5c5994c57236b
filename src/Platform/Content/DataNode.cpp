/*
 * Parses YAML into a tree of DataNodes. Lists and maps still being read wait on a stack; each
 * finished node goes to Add, which hangs it on the innermost open one or, with none open, makes it
 * the root. Parsed files and file names are kept until the program ends, the names because nodes
 * only refer to them.
 */
#include "Platform/Content/DataNode.h"

#include <map>
#include <set>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "Platform/Content/Content.h"

namespace {

// Builds DataNodes straight from the parser's events.
class DataNodeAssembler : public YAML::EventHandler {
public:
    // An empty document sends no node events, so the root then stays a Null node that still knows
    // its file.
    explicit DataNodeAssembler(std::string_view file) : file(file) { root.File = file; }

    DataNode TakeRoot() { return std::move(root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Begin(DataNode::Kind::Null, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored only when its node is complete, so one that is still open is not
        // found here.
        if (!anchors.contains(anchor)) Begin(DataNode::Kind::Null, mark).Fail("an alias cannot lie inside its anchor");
        Add(anchors.at(anchor), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataNode node = Begin(DataNode::Kind::Scalar, mark);
        node.Text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Begin(DataNode::Kind::List, mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Begin(DataNode::Kind::Map, mark), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct OpenNode {
        DataNode Node;
        YAML::anchor_t Anchor;
        std::optional<DataNode> PendingKey;
    };

    DataNode Begin(DataNode::Kind kind, const YAML::Mark& mark) const {
        DataNode node;
        node.Type = kind;
        node.File = file;
        // Marks count lines from 0.
        node.Line = mark.line + 1;
        return node;
    }

    void Close() {
        OpenNode closed = std::move(open.back());
        // Popped before Add, which must see the parent, not the closed node itself, at the top of
        // the stack.
        open.pop_back();
        Add(std::move(closed.Node), closed.Anchor);
    }

    // In a map, keys and values arrive in turn. For "speed: 5" the scalar "speed" waits as
    // PendingKey, then "5" takes it as its Key, along with the key's line.
    void Add(DataNode node, YAML::anchor_t anchor) {
        // Stored before the node gets a Key, so each alias takes the key of its own place.
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        OpenNode& parent = open.back();
        if (parent.Node.IsMap()) {
            if (!parent.PendingKey) {
                if (parent.Node.Find(node.Text)) node.Fail(Format("\"{0}\" is given twice", node.Text));
                parent.PendingKey = std::move(node);
                return;
            }
            node.Key = parent.PendingKey->Text;
            node.Line = parent.PendingKey->Line;
            parent.PendingKey.reset();
        }
        parent.Node.Items.push_back(std::move(node));
    }

    std::string_view file;
    DataNode root;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, DataNode> anchors;
};

}  // namespace

const DataNode& DataNode::FromFile(const std::string& file) {
    static std::map<std::string, DataNode> parsed;
    auto found = parsed.find(file);
    // Parse runs before anything is stored, so a file that fails is read again next time.
    if (found == parsed.end()) found = parsed.emplace(file, Parse(Content::ReadFile(file), file)).first;
    return found->second;
}

DataNode DataNode::Parse(const std::string& yaml, std::string_view file) {
    static std::set<std::string> fileNames;  // nodes only hold views of these
    DataNodeAssembler assembler(*fileNames.emplace(file).first);
    try {
        std::istringstream stream(yaml);
        // Only the first document in the text is read. A ContentError from the assembler is no
        // YAML::Exception and passes through as it is.
        YAML::Parser(stream).HandleNextDocument(assembler);
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{0}:{1}: {2}", file, error.mark.line + 1, error.msg), file, error.mark.line + 1);
    }
    return assembler.TakeRoot();
}

const DataNode* DataNode::Find(std::string_view key) const {
    for (const DataNode& item : Items)
        if (item.Key == key) return &item;
    return nullptr;
}

// {a: 1, b: {c: 2}} with {b: {d: 3}} over it gives {a: 1, b: {c: 2, d: 3}}. A list is replaced
// whole, and a null overlay replaces too.
void DataNode::Merge(const DataNode& overlay) {
    if (!IsMap() || !overlay.IsMap()) {
        *this = overlay;
        return;
    }
    File = overlay.File;
    Line = overlay.Line;
    for (const DataNode& item : overlay.Items) {
        if (const DataNode* existing = Find(item.Key))
            Items[existing - Items.data()].Merge(item);
        else
            Items.push_back(item);
    }
}

void DataNode::Fail(std::string_view problem) const {
    throw ContentError(Format("{0}:{1}: {2}", File, Line, problem), File, Line);
}
