#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A small reader for the XML-like markup of chat lines.
namespace kingdoms::XmlParser {

using Attributes = std::map<std::string, std::string>;

/// An element, or a run of text when `label` is empty.
struct XmlNode {
    std::string label;
    std::string text;
    Attributes xarg;
    /// Whether the element closes itself.
    bool empty = false;
    std::vector<XmlNode> children;
};

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The top-level texts and elements. Throws XmlError for tags that do not pair up or nest absurdly deep.
std::vector<XmlNode> collect(std::string_view text);
/// Every name="value" and name='value' in the text.
Attributes parseargs(std::string_view text);
/// Logs the tree, one line an entry.
void recusive_print(const std::vector<XmlNode>& nodes, int depth = 1);

}  // namespace kingdoms::XmlParser
