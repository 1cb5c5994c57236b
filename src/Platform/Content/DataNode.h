#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Something is wrong with a file under content/. The message names the file, and the line where there is one; so do
// the file (relative to content/, or a resource path without its ending) and the line (0 for none) kept beside it,
// for a player who is to be told which file it is without the rest.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const std::string& message, std::string_view file, int line = 0)
        : std::runtime_error(message), file(file), line(line) {}

    const std::string& GetFile() const { return file; }
    int GetLine() const { return line; }

private:
    std::string file;
    int line = 0;
};

// A value from a YAML file that remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind Type = Kind::Null;
    std::string Key;  // within a map
    std::string Text;
    std::vector<DataNode> Items;  // of a list or a map, in the order written
    std::string_view File;        // relative to content/
    int Line = 0;

    // Each file is parsed once and kept.
    static const DataNode& FromFile(const std::string& file);
    static DataNode Parse(const std::string& yaml, std::string_view file);

    bool IsNull() const { return Type == Kind::Null; }
    bool IsScalar() const { return Type == Kind::Scalar; }
    bool IsList() const { return Type == Kind::List; }
    bool IsMap() const { return Type == Kind::Map; }
    const DataNode* Find(std::string_view key) const;
    // Maps merge key by key; any other value replaces this one.
    void Merge(const DataNode& overlay);

    [[noreturn]] void Fail(std::string_view problem) const;
};
