// The chain of vertex nodes on a node, shared by the two- and three-dimensional vertex
// classes (see vertex3d.h for the chain and its text form). Node has vertexNodes;
// VertexNode has node and nextAtNode.
#pragma once

#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>

#include "feview/table_format.h"
#include "feview/view_part.h"

namespace vertex_chain {

// The bit of a key that asks for node values.
constexpr std::int32_t kNodeValueBit = 0x80000;
// A vertex node's owner in the node's information table, terminator included.
constexpr int kOwnerText = 50;

inline void read_float(std::istream& is, float* value) {
  double read = 0.0;
  if (is >> read) *value = static_cast<float>(read);
}

// The last number of a record that ends without a line feed (a line vertex's tag). When
// it was read and the stream ends right after it, the end mark is cleared: the record is
// whole, and the object reader takes an object only from a stream that is still good. A
// further read at the end marks the stream again.
inline void read_last_int(std::istream& is, std::int32_t* value) {
  std::int32_t read = 0;
  if (!(is >> read)) return;
  *value = read;
  if (is.eof()) is.clear(is.rdstate() & ~std::ios::eofbit);
}

template <class VertexNode>
bool is_vertex_node(Geometric* object, void*) {
  return object->isKindOf(&VertexNode::desc);
}

template <class Node, class VertexNode>
void attach(Node* node, VertexNode* vertexNode) {
  if (!vertexNode || vertexNode->node == node) return;
  vertexNode->detachFromNode();
  vertexNode->nextAtNode = node->vertexNodes;
  node->vertexNodes = vertexNode;
  vertexNode->node = node;
}

template <class Node>
void release(Node* node) {
  auto* next = node->vertexNodes;
  node->vertexNodes = nullptr;
  while (next) {
    auto* current = next;
    next = current->nextAtNode;
    current->node = nullptr;
    current->nextAtNode = nullptr;
  }
}

template <class VertexNode>
void detach(VertexNode* vertexNode) {
  if (!vertexNode->node) return;
  VertexNode** link = &vertexNode->node->vertexNodes;
  while (*link && *link != vertexNode) link = &(*link)->nextAtNode;
  if (*link) *link = vertexNode->nextAtNode;
  vertexNode->node = nullptr;
  vertexNode->nextAtNode = nullptr;
}

template <class Node>
int count(const Node& node) {
  int count = 0;
  for (const auto* v = node.vertexNodes; v; v = v->nextAtNode) ++count;
  return count;
}

template <class Node>
Geometric* at(const Node& node, int index) {
  if (index < 0) return nullptr;
  auto* v = node.vertexNodes;
  for (; v && index > 0; --index) v = v->nextAtNode;
  return v;
}

// The count and the (owner number, number) pairs after the node's vertex text; each pair
// found in FEView_Reading_Part is attached.
template <class VertexNode, class Node>
void read_pairs(std::istream& is, Node* node) {
  std::int32_t count = 0;
  if (!(is >> count)) return;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t path[2] = {0, 0};
    if (!(is >> path[0] >> path[1])) return;
    if (!FEView_Reading_Part) continue;
    Geometric* found =
        FEView_Reading_Part->findByNumberPath(path, 2, is_vertex_node<VertexNode>, nullptr);
    if (!found) continue;
    if (Thing* cast = checkedCast(found, &VertexNode::desc))
      node->attach(static_cast<VertexNode*>(cast));
  }
}

// From the last attached to the first: the reader puts each in front.
template <class Node>
void store_pairs(std::ostream& os, const Node& node) {
  int count = 0;
  for (const auto* v = node.vertexNodes; v; v = v->nextAtNode)
    if (v->owner()) ++count;
  os << count << '\n';
  for (int i = node.valueSourceCount() - 1; i >= 0; --i) {
    const Geometric* vertexNode = node.valueSourceAt(i);
    if (const Geometric* owner = vertexNode->owner())
      os << owner->number() << ' ' << vertexNode->number() << '\n';
  }
}

// The separating row and a row per vertex node of the information table, in the order
// they were attached; nothing for an empty chain.
template <class Node>
void write_info_rows(const Node& node, TableFormat* format, std::FILE* file) {
  const int count = node.valueSourceCount();
  if (count <= 0) return;
  format->writeRow(1, file);
  for (int i = count - 1; i >= 0; --i) {
    const Geometric* vertexNode = node.valueSourceAt(i);
    const Geometric* owner = vertexNode ? vertexNode->owner() : nullptr;
    if (!owner) continue;
    char text[kOwnerText];
    const char* ownerText = owner->typeNameText(text, sizeof text);
    format->writeRow(2, file, vertexNode->number(), ownerText ? ownerText : "");
  }
}

template <class Node>
Interval1D node_range(const Node& node, std::int32_t* status, std::int32_t key,
                      std::int32_t source) {
  Interval1D range = Interval1D::emptyInterval;
  std::int32_t word = 0;
  for (const auto* v = node.vertexNodes; v; v = v->nextAtNode) {
    std::int32_t own = 0;
    const float value = v->nodeScalarValue(&own, key & ~kNodeValueBit, source);
    if (own == kValueOk) range.extend(value);
    word |= own;
  }
  *status = reduceStatusFlags(word);
  return range;
}

template <class VertexNode>
Interval1D vertex_range(const VertexNode& vertexNode, std::int32_t* status, std::int32_t key,
                        std::int32_t source) {
  if (vertexNode.node) return vertexNode.node->nodeValueRange(status, key, source);
  const float value = vertexNode.nodeScalarValue(status, key & ~kNodeValueBit, source);
  if (*status != kValueOk) return Interval1D::emptyInterval;
  Interval1D range;
  range.setFromPair(value, value);
  range.empty = 0;
  return range;
}

}  // namespace vertex_chain
