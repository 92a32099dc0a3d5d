// Sorted block lists: data blocks of one session channel in block-index
// order, where indices wrap around (16-bit in the transport).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xpt_api.h"

// Keeps data blocks in a doubly linked list ordered by an index that wraps around at Max_I.
// SllIndexCompare gives the order as the signed shorter distance from b to a, and both insertion
// and search use it to choose the end to walk from. sll_Put takes over an element made by
// sll_element_Allocate and frees it when it is not linked, while the remove functions hand an
// element back for the caller to free. With m = 65536, index 2 against 65534 gives 65536 - 65534 +
// 2 = 4, so 2 comes later.
int SllIndexCompare(unsigned a, unsigned b, unsigned m) {
    if (a > b) {
        unsigned d = a - b;
        if (d > m / 2) return -static_cast<int>(m - a + b);
        return static_cast<int>(d);
    }
    unsigned d = b - a;
    if (d > m / 2) return static_cast<int>(m - b + a);
    return -static_cast<int>(d);
}

// The modulus is 0x10000, the number of 16-bit values, so 0 against 0xFFFF gives 1: the wrapped
// index counts as the later one.
int IndexCompare(unsigned short a, unsigned short b) {
    int r = SllIndexCompare(a, b, 0x10000);
    return (r > 0) - (r < 0);
}

// maxIndex is the modulus of the wrap-around, one more than the highest index. Old contents are
// overwritten, not freed, so a filled list goes through sll_DeInit first.
void sll_Init(the_SLL* list, unsigned maxIndex) {
    if (!list) return;
    std::memset(list, 0, sizeof *list);
    list->Max_I = maxIndex;
}

// Frees the elements but not the list struct. Max_I stays, so the list can be filled again without
// sll_Init.
void sll_DeInit(the_SLL* list) {
    if (!list) return;
    while (the_SLL_Element* e = list->pHead) {
        // The head moves on before the free, because pNext lies inside the element.
        list->pHead = e->pNext;
        list->ListCount--;
        list->TotalSize -= e->Size;
        sll_element_Free(e);
    }
    list->pHead = list->pTail = nullptr;
    list->ListCount = 0;
    list->TotalSize = 0;
}

the_SLL_Element* sll_element_Allocate(unsigned index, unsigned size) {
    auto* e = static_cast<the_SLL_Element*>(std::calloc(1, sizeof(the_SLL_Element)));
    if (!e) return nullptr;
    // calloc(0) may give NULL; a one-byte buffer keeps "no buffer" meaning failure.
    e->DataBuf = static_cast<char*>(std::calloc(size ? size : 1, 1));
    if (!e->DataBuf) {
        std::free(e);
        return nullptr;
    }
    e->Idx = index;
    // The requested size is kept, so an empty element adds 0 to TotalSize despite its one-byte
    // buffer.
    e->Size = size;
    return e;
}

// Leaves the neighbours' links alone, so an element still in a list has to be unlinked first.
void sll_element_Free(the_SLL_Element* e) {
    if (!e) return;
    std::free(e->DataBuf);
    std::free(e);
}

namespace {

int Cmp(const the_SLL* list, unsigned a, unsigned b) {
    return SllIndexCompare(a, b, list->Max_I);
}

// Sets links only; sll_Put counts once for all its branches, whereas Unlink adjusts the counters
// itself.
void LinkAfter(the_SLL* list, the_SLL_Element* at, the_SLL_Element* e) {
    e->pPrev = at;
    e->pNext = at->pNext;
    if (at->pNext)
        at->pNext->pPrev = e;
    else
        list->pTail = e;
    at->pNext = e;
}

void LinkBefore(the_SLL* list, the_SLL_Element* at, the_SLL_Element* e) {
    e->pNext = at;
    e->pPrev = at->pPrev;
    if (at->pPrev)
        at->pPrev->pNext = e;
    else
        list->pHead = e;
    at->pPrev = e;
}

void Unlink(the_SLL* list, the_SLL_Element* e) {
    if (e->pPrev)
        e->pPrev->pNext = e->pNext;
    else
        list->pHead = e->pNext;
    if (e->pNext)
        e->pNext->pPrev = e->pPrev;
    else
        list->pTail = e->pPrev;
    e->pNext = e->pPrev = nullptr;
    list->ListCount--;
    list->TotalSize -= e->Size;
}

}  // namespace

// Returns 1 when linked, 0 for an index already present, -1 when refused. The list owns e from the
// call on: after 0 or -1 it is already freed and must not be touched.
int sll_Put(the_SLL* list, the_SLL_Element* e) {
    if (!list || !e) {
        sll_element_Free(e);
        return -1;
    }
    e->pNext = e->pPrev = nullptr;
    if (!list->pHead) {
        list->pHead = list->pTail = e;
    } else {
        // A third of the index range: 21845 for 65536. With the head at 10, index 30000 lies 29990
        // ahead of it and is refused.
        int w = static_cast<int>(list->Max_I / 3);
        int h = Cmp(list, e->Idx, list->pHead->Idx);
        int t = Cmp(list, e->Idx, list->pTail->Idx);
        if (h > w || t < -w) {
            sll_element_Free(e);
            return -1;
        }
        if (h == 0 || t == 0) {
            sll_element_Free(e);
            return 0;
        }
        if (h < 0) {
            LinkBefore(list, list->pHead, e);
        } else if (t > 0) {
            LinkAfter(list, list->pTail, e);
        } else if (h + t > 0) {
            // Nearer the tail: walk backwards to the first smaller index.
            the_SLL_Element* p = list->pTail;
            for (; p; p = p->pPrev) {
                int c = Cmp(list, p->Idx, e->Idx);
                if (c == 0) {
                    sll_element_Free(e);
                    return 0;
                }
                // With head 10, tail 20 and index 17, h = 7 and t = -3 add up to 4, which chose
                // this backward walk.
                if (c < 0) break;
            }
            if (p)
                LinkAfter(list, p, e);
            else
                LinkBefore(list, list->pHead, e);
        } else {
            // Nearer the head, or midway: index 13 between 10 and 20 gives 3 - 7 = -4, so the walk
            // goes forward to the first larger index.
            the_SLL_Element* p = list->pHead;
            for (; p; p = p->pNext) {
                int c = Cmp(list, p->Idx, e->Idx);
                if (c == 0) {
                    sll_element_Free(e);
                    return 0;
                }
                if (c > 0) break;
            }
            // The tail compared higher than e above, so the walk stops there at the latest.
            if (p)
                LinkBefore(list, p, e);
            else
                LinkAfter(list, list->pTail, e);
        }
    }
    list->ListCount++;
    list->TotalSize += e->Size;
    return 1;
}

// position may be null; it counts from 0 at the head and is written only when the index is found.
the_SLL_Element* sll_Search_ByIndex(the_SLL* list, unsigned index, int* position) {
    if (!list || !list->pHead) return nullptr;
    int h = Cmp(list, index, list->pHead->Idx);
    int t = Cmp(list, index, list->pTail->Idx);
    if (h < 0 || t > 0) return nullptr;
    if (t == 0) {
        if (position) *position = static_cast<int>(list->ListCount) - 1;
        return list->pTail;
    }
    if (h == 0) {
        if (position) *position = 0;
        return list->pHead;
    }
    if (h + t > 0) {
        int pos = static_cast<int>(list->ListCount) - 1;
        for (the_SLL_Element* p = list->pTail; p; p = p->pPrev, --pos) {
            int c = Cmp(list, p->Idx, index);
            if (c == 0) {
                if (position) *position = pos;
                return p;
            }
            // Going backwards the indices fall, so a smaller one means the wanted index is absent.
            if (c < 0) return nullptr;
        }
    } else {
        int pos = 0;
        for (the_SLL_Element* p = list->pHead; p; p = p->pNext, ++pos) {
            int c = Cmp(list, p->Idx, index);
            if (c == 0) {
                if (position) *position = pos;
                return p;
            }
            if (c > 0) return nullptr;
        }
    }
    return nullptr;
}

the_SLL_Element* sll_Search_ByNumber(the_SLL* list, int position) {
    if (!list || position < 0) return nullptr;
    the_SLL_Element* p = list->pHead;
    for (int i = 0; p && i < position; ++i) p = p->pNext;
    return p;
}

// The element leaves the list with its buffer intact, and the caller frees it with
// sll_element_Free.
the_SLL_Element* sll_Remove_ByIndex(the_SLL* list, unsigned index) {
    the_SLL_Element* e = sll_Search_ByIndex(list, index, nullptr);
    if (e) Unlink(list, e);
    return e;
}

the_SLL_Element* sll_Remove_ByNumber(the_SLL* list, int position) {
    the_SLL_Element* e = sll_Search_ByNumber(list, position);
    if (e) Unlink(list, e);
    return e;
}

void sll_Dump(the_SLL* list, int kind) {
    if (!list) return;
    std::printf("Total num = %d, Total Size=%d, Max_I=%d\n", int(list->ListCount), int(list->TotalSize),
                int(list->Max_I));
    // Keeps the low 32 bits of the address to fit the %08X field.
    auto addr = [](const the_SLL_Element* e) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(e->DataBuf)); };
    if (kind == 1) {
        if (list->pHead)
            std::printf("Head: Idx=%06d, DataBuf=0x%08X, Size=%d\n", int(list->pHead->Idx), addr(list->pHead),
                        int(list->pHead->Size));
        if (list->pTail)
            std::printf("Tail: Idx=%06d, DataBuf=0x%08X, Size=%d\n", int(list->pTail->Idx), addr(list->pTail),
                        int(list->pTail->Size));
    } else if (kind == 2) {
        int i = 0;
        for (the_SLL_Element* p = list->pHead; p && i < 200; p = p->pNext, ++i)
            std::printf("%d: Idx=%06d, DataBuf=0x%08X, Size=%d\n", i, int(p->Idx), addr(p), int(p->Size));
    }
}
