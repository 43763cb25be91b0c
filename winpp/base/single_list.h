// Singly linked lists of nodes that have a member `next`. The list owns nothing.
#pragma once

#include <type_traits>

// Behind `after`, or at the front when that is null. The tail is optional.
template <class Node>
Node* slist_insert(Node* node, std::type_identity_t<Node>* after, Node** head,
                   std::type_identity_t<Node>** tail = nullptr) {
    Node*& link = after ? after->next : *head;
    node->next = link;
    link = node;
    if (tail && !node->next) *tail = node;
    return node;
}

// Null when the node is the first or absent.
template <class Node>
Node* slist_find_previous(const Node* node, Node* head) {
    while (head && head->next != node) {
        head = head->next;
    }
    return head;
}

// False when the node is not in the list.
template <class Node>
bool slist_remove(Node* node, Node** head) {
    Node** link = head;
    while (*link && *link != node) {
        link = &(*link)->next;
    }
    if (!*link) return false;
    *link = node->next;
    node->next = nullptr;
    return true;
}

template <class Node>
bool slist_remove_tail(Node* node, Node** head, Node** tail) {
    if (*tail == node) *tail = slist_find_previous(node, *head);
    return slist_remove(node, head);
}

template <class Node>
struct SingleList {
    void PushFront(Node* node) { slist_insert(node, nullptr, &head, &tail); }
    void PushBack(Node* node) { slist_insert(node, tail, &head, &tail); }
    bool Remove(Node* node) { return slist_remove_tail(node, &head, &tail); }

    Node* head = nullptr;
    Node* tail = nullptr;
};
