// A doubly linked ring with a head sentinel. Removing any element, including the one
// being visited, during a walk is safe: a removed node keeps its successor, and the
// walk skips nodes that are no longer linked. Elements appended during a walk are visited.
#pragma once
#include <cstddef>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace pf {

template <class T>
class List {
  struct Node {
    T value{};
    std::shared_ptr<Node> next;
    Node* prev = nullptr;
    bool linked = false;
    unsigned long long seq = 0;   // grows along the ring: appended nodes get ever larger numbers
  };
  using NodeRef = std::shared_ptr<Node>;

 public:
  List() : head_(std::make_shared<Node>()), count_(0) {
    head_->next = head_;
    head_->prev = head_.get();
    head_->linked = true;
  }
  ~List() { clear(); head_->next.reset(); }
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  void add_last(const T& value) {
    auto n = std::make_shared<Node>();
    n->value = value;
    Node* last = head_->prev;
    n->prev = last;
    n->next = head_;
    n->linked = true;
    n->seq = next_seq_++;
    last->next = n;
    head_->prev = n.get();
    ++count_;
  }

  // Removes the first element equal to value; false when none is.
  bool remove(const T& value) {
    for (Node* n = head_->next.get(); n != head_.get(); n = n->next.get()) {
      if (n->value == value) {
        unlink(n);
        return true;
      }
    }
    return false;
  }

  void clear() {
    while (head_->next.get() != head_.get()) unlink(head_->next.get());
  }

  int count() const { return count_; }

  // Element at a 0-based index; a default value when out of range.
  T value_at(int index) const {
    if (index < 0 || index >= count_) return T{};
    Node* n = head_->next.get();
    while (index-- > 0) n = n->next.get();
    return n->value;
  }

  // Stable sort; less(a, b) true when a must come before b. The nodes themselves are
  // relinked, so a walk standing on one goes on from its new place.
  void sort(const std::function<bool(const T&, const T&)>& less) {
    std::vector<NodeRef> nodes;
    nodes.reserve(size_t(count_));
    for (Node* n = head_->next.get(); n != head_.get(); n = n->next.get()) nodes.push_back(n->prev->next);
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const NodeRef& a, const NodeRef& b) { return less(a->value, b->value); });
    Node* prev = head_.get();
    for (const NodeRef& n : nodes) {
      prev->next = n;
      n->prev = prev;
      n->seq = next_seq_++;
      prev = n.get();
    }
    prev->next = head_;
    head_->prev = prev;
  }

  class iterator {
   public:
    iterator(NodeRef n, Node* head) : n_(std::move(n)), head_(head) { skip(); }
    T& operator*() const { return n_->value; }
    T* operator->() const { return &n_->value; }
    iterator& operator++() {
      if (n_->linked) {   // a linked node's successor is linked (or the head)
        n_ = n_->next;
        return *this;
      }
      // The visited node was removed: follow the successors it had, skipping removed ones.
      const unsigned long long visited = n_->seq;
      n_ = n_->next;
      skip();
      if (n_.get() == head_) {
        // The chain ended at the tail as it was then; elements appended since then are
        // still to come. They are the linked nodes numbered after the visited one.
        Node* first = nullptr;
        for (Node* p = head_->prev; p != head_ && p->seq > visited; p = p->prev) first = p;
        if (first) n_ = first->prev->next;
      }
      return *this;
    }
    bool operator==(const iterator& o) const { return n_.get() == o.n_.get(); }
    bool operator!=(const iterator& o) const { return !(*this == o); }

   private:
    void skip() {
      while (n_.get() != head_ && !n_->linked) n_ = n_->next;
    }
    NodeRef n_;
    Node* head_;
  };
  iterator begin() const { return iterator(head_->next, head_.get()); }
  iterator end() const { return iterator(head_, head_.get()); }

  // For-each in list order; fn may remove or append elements.
  void iterate(const std::function<void(T&)>& fn) {
    for (T& v : *this) fn(v);
  }

 private:
  void unlink(Node* n) {
    Node* prev = n->prev;
    NodeRef keep = prev->next;  // the node itself, kept alive while we relink
    NodeRef next = n->next;
    next->prev = prev;
    prev->next = next;  // n keeps its own next, so a walk standing on it goes on
    n->linked = false;
    --count_;
  }
  NodeRef head_;
  int count_;
  unsigned long long next_seq_ = 1;
};

// The free functions the game's code calls, over List.
template <class T> std::shared_ptr<List<T>> create_list() { return std::make_shared<List<T>>(); }
template <class T> void list_add_last(List<T>& l, const T& v) { l.add_last(v); }
template <class T> bool list_remove(List<T>& l, const T& v) { return l.remove(v); }
template <class T> void clear_list(List<T>& l) { l.clear(); }
template <class T> int count_list(const List<T>& l) { return l.count(); }
template <class T> T list_value_at(const List<T>& l, int i) { return l.value_at(i); }
template <class T, class F> void sort_list(List<T>& l, F less) { l.sort(less); }
template <class T, class F> void list_iterate(List<T>& l, F fn) { l.iterate(fn); }

}  // namespace pf
