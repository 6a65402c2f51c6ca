// What a filter library allocates through operator new comes from a heap of its own. Under Wine a heap has one lock for
// all threads, and the pipeline runs every filter on a thread of its own beside the reader and the writer: on the
// heap of the process, each allocation of a page's work would wait for theirs.
//
// Nothing crosses the library's edge to be freed on the other side. The pipeline's interfaces copy bytes, texts and
// memory that are handed out come from the system's allocators, and an object of the library is deleted by its own
// Release.
#include <windows.h>

#include <new>

namespace {

// Constant-initialised: the first allocation comes while the library's static objects are constructed.
constinit HANDLE heap = nullptr;

// Made by the first allocation, and so destroyed after every static object that was made later. An object made
// earlier that frees memory in its destructor finds no heap, and there is nothing to free: the library is unloaded and
// its heap is gone.
class HeapOwner {
public:
    HeapOwner() : owned_(HeapCreate(0, 0, 0)) { heap = owned_ ? owned_ : GetProcessHeap(); }
    ~HeapOwner() {
        heap = nullptr;
        if (owned_) HeapDestroy(owned_);
    }

private:
    HANDLE owned_;
};

HANDLE HeapForNewBlocks() {
    static const HeapOwner owner;
    // What a destructor allocates after the heap is gone is left to the process when the library goes.
    return heap ? heap : GetProcessHeap();
}

void* Allocate(std::size_t size) {
    while (true) {
        if (void* block = HeapAlloc(HeapForNewBlocks(), 0, size ? size : 1)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void Free(void* block) noexcept {
    if (block && heap) HeapFree(heap, 0, block);
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    Free(block);
}

void operator delete[](void* block) noexcept {
    Free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    Free(block);
}
