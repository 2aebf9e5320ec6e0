#include "platform/win/VersionInfo.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/Utf16.h"
#include "platform/win/VersionResource.h"

namespace {

using win::ByteView;

constexpr std::uint64_t kNodeHeader = 6;  // wLength, wValueLength, wType

std::uint64_t Align4(std::uint64_t n) {
  return (n + 3) & ~std::uint64_t{3};
}

// The version data: the resource block, padding to 4 bytes, then the room for
// UTF-8 copies. A string value's units at block offset o go to the room at
// 3 * (o / 2): each UTF-16 unit needs at most 3 bytes of UTF-8, so no copy
// can reach the next value's place or the end of the data.
std::uint64_t Utf8RoomAt(std::uint64_t blockLength) {
  return Align4(blockLength);
}
std::uint64_t VersionDataSize(std::uint64_t blockLength) {
  return Utf8RoomAt(blockLength) + 3 * (blockLength / 2) + 1;
}

// One node of the tree: a key, an optional value (text or bytes) and
// children, all inside [begin, end).
struct Node {
  std::uint64_t end = 0;
  std::u16string key;
  std::uint64_t valueAt = 0;
  std::uint64_t valueBytes = 0;
  bool text = false;
  std::uint64_t childrenAt = 0;
};

// Where the node at begin ends, when its length keeps it wholly before limit
// and holds at least the header: only then can the next sibling be found.
std::optional<std::uint64_t> NodeEnd(const ByteView& block, std::uint64_t begin,
                                     std::uint64_t limit) {
  if (begin > limit || limit - begin < kNodeHeader) return std::nullopt;
  const std::uint64_t length = block.U16(begin);
  if (length < kNodeHeader || length > limit - begin) return std::nullopt;
  return begin + length;
}

// The node in [begin, end); nothing when its key has no NUL before the end or
// its type is unknown. A String of a string table holds text whatever its
// type says (some resource compilers write 0 there). A value is cut at the
// end of its node: some compilers count a text value's length in bytes
// rather than in characters.
std::optional<Node> ReadNode(const ByteView& block, std::uint64_t begin, std::uint64_t end,
                             bool tableString) {
  Node node;
  node.end = end;
  const std::uint16_t type = block.U16(begin + 4);
  if (type > 1 && !tableString) return std::nullopt;
  node.text = type == 1 || tableString;
  std::uint64_t at = begin + kNodeHeader;
  for (;;) {
    if (at + 2 > node.end) return std::nullopt;  // no NUL before the node ends
    const char16_t unit = block.U16(at);
    at += 2;
    if (unit == 0) break;
    node.key += unit;
  }
  const std::uint64_t declared = block.U16(begin + 2);
  node.valueAt = std::min(Align4(at), node.end);
  node.valueBytes = std::min(node.text ? declared * 2 : declared, node.end - node.valueAt);
  node.childrenAt = Align4(node.valueAt + node.valueBytes);
  return node;
}

// The root node when it is a VS_VERSIONINFO block that fits in available.
std::optional<Node> ReadRoot(const ByteView& block, std::uint64_t available) {
  const std::uint64_t length = block.U16(0);
  if (length > available) return std::nullopt;
  const auto end = NodeEnd(block, 0, length);
  if (!end) return std::nullopt;
  auto root = ReadNode(block, 0, *end, false);
  if (!root || root->key != u"VS_VERSION_INFO") return std::nullopt;
  return root;
}

// A malformed child is passed over; only a length that hides where the next
// child begins ends the search.
std::optional<Node> FindChild(const ByteView& block, const Node& parent, std::u16string_view key,
                              bool tableStrings) {
  for (std::uint64_t at = parent.childrenAt; at < parent.end;) {
    const auto end = NodeEnd(block, at, parent.end);
    if (!end) return std::nullopt;
    auto child = ReadNode(block, at, *end, tableStrings);
    if (child && win::SameNameIgnoringCase(child->key, key)) return child;
    at = Align4(*end);
  }
  return std::nullopt;
}

std::optional<Node> Resolve(const ByteView& block, Node node, std::string_view path) {
  // A String is the third level below the root: StringFileInfo, a table, the
  // String.
  int depth = 0;
  bool underStringFileInfo = false;
  while (!path.empty()) {
    const std::size_t cut = path.find('\\');
    const std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    if (part.empty()) continue;
    ++depth;
    auto child = FindChild(block, node, win::Utf8ToUtf16(part), underStringFileInfo && depth == 3);
    if (!child) return std::nullopt;
    if (depth == 1) underStringFileInfo = win::SameNameIgnoringCase(child->key, u"StringFileInfo");
    node = std::move(*child);
  }
  return node;
}

// The version resource of the file with its root checked.
std::optional<std::vector<std::uint8_t>> ReadCheckedResource(const char* fileName) {
  auto resource = win::ReadVersionResource(fileName);
  if (!resource || !ReadRoot(ByteView(*resource), resource->size())) return std::nullopt;
  resource->resize(ByteView(*resource).U16(0));
  return resource;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
  if (handle != nullptr) *handle = 0;
  const auto resource = ReadCheckedResource(fileName);
  if (!resource) return 0;
  return static_cast<DWORD>(VersionDataSize(resource->size()));
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD /*handle*/, DWORD len, void* data) {
  if (data == nullptr) return FALSE;
  const auto resource = ReadCheckedResource(fileName);
  if (!resource) return FALSE;
  const std::uint64_t size = VersionDataSize(resource->size());
  if (len < size) return FALSE;
  auto* bytes = static_cast<std::uint8_t*>(data);
  std::memcpy(bytes, resource->data(), resource->size());
  std::memset(bytes + resource->size(), 0, size - resource->size());
  return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* len) {
  if (block == nullptr || subBlock == nullptr || buffer == nullptr) return FALSE;
  // The caller's data is at least as long as the block's root claims plus
  // the room behind it: it came from GetFileVersionInfoA.
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  const std::uint64_t blockLength = ByteView({bytes, 2}).U16(0);
  const ByteView view({bytes, blockLength});
  const auto root = ReadRoot(view, blockLength);
  if (!root) return FALSE;
  const auto node = Resolve(view, *root, subBlock);
  if (!node) return FALSE;
  if (!node->text) {
    *buffer = const_cast<std::uint8_t*>(bytes + node->valueAt);
    if (len != nullptr) *len = static_cast<UINT>(node->valueBytes);
    return TRUE;
  }
  std::u16string units;
  for (std::uint64_t at = node->valueAt; at + 2 <= node->valueAt + node->valueBytes; at += 2) {
    const char16_t unit = view.U16(at);
    if (unit == 0) break;
    units += unit;
  }
  const std::string text = win::Utf16ToUtf8(units);
  // The version data is the caller's writable memory; Windows' const here
  // only says that the caller's view of the resource does not change.
  auto* room = const_cast<std::uint8_t*>(bytes) + Utf8RoomAt(blockLength) + 3 * (node->valueAt / 2);
  std::memcpy(room, text.c_str(), text.size() + 1);
  *buffer = room;
  if (len != nullptr) *len = static_cast<UINT>(text.size() + 1);
  return TRUE;
}
