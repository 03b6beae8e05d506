#pragma once
#include "toolkit/controls.h"
#include "toolkit/fatal.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tk {

// Like controls under one name, told apart by Index. The design holds one element; Load
// makes others as hidden copies of the design. Reaching a missing element, or loading one
// that exists, ends the program with a report naming the array and the index.
template <class T> class ControlArray final : detail::Designed {
public:
    ControlArray(Form& form, std::string name, int designIndex, typename T::Design design)
        : name_(std::move(name)), designIndex_(designIndex), design_(std::move(design))
    {
        form.adopt(*this);
    }

    T& operator()(int index) { return element(index); }
    const T& operator()(int index) const { return element(index); }

    void Load(int index)
    {
        if (!window_)
            detail::misuse("control array " + name_ + " cannot load element " + std::to_string(index) +
                           " while its form is not loaded");
        if (index < 0 || index > maxIndex)
            detail::misuse("control array " + name_ + " has no index " + std::to_string(index));
        if (Exists(index))
            detail::misuse("control array " + name_ + " already has element " + std::to_string(index));
        auto copy = design_;
        copy.Visible = false;
        make(index, copy);
    }

    // Inlined even where a sanitizer's checks would keep it out of line, as the finding of an
    // element is: the game and its fuzzer reach every ball several times an event.
    [[gnu::always_inline]] bool Exists(int index) const
    {
        return index >= 0 && index / blockSize < static_cast<int>(blocks_.size()) && blocks_[index / blockSize] &&
               slot(index).has_value();
    }

    int Count() const { return count_; }

    const typename T::Design& Design() const { return design_; }

    // The Click event of a button array, handed the Index of the clicked element.
    void Click(std::function<void(int)> handler)
        requires std::is_same_v<T, CommandButton>
    {
        click_ = std::move(handler);
    }

    static constexpr int maxIndex = 32767;

private:
    [[gnu::always_inline]] T& element(int index) const
    {
        if (!Exists(index)) [[unlikely]]
            missing(index);
        return *slot(index);
    }
    [[gnu::always_inline]] std::optional<T>& slot(int index) const
    {
        return (*blocks_[index / blockSize])[index % blockSize];
    }
    [[noreturn]] void missing(int index) const
    {
        detail::misuse("control array " + name_ + " has no element " + std::to_string(index));
    }

    void make(int index, const typename T::Design& design)
    {
        const int block = index / blockSize;
        if (block >= static_cast<int>(blocks_.size()))
            blocks_.resize(block + 1);
        if (!blocks_[block])
            blocks_[block] = std::make_unique<Block>();
        slot(index).emplace(*window_, design);
        ++count_;
        if constexpr (std::is_same_v<T, CommandButton>)
            slot(index)->OnClick([this, index] {
                if (click_)
                    click_(index);
            });
    }

    void build(detail::FormWindow& window) override
    {
        window_ = &window;
        make(designIndex_, design_);
    }

    void drop() override
    {
        blocks_.clear();
        count_ = 0;
        window_ = nullptr;
    }

    std::string name_;
    int designIndex_;
    typename T::Design design_;
    // Elements live in blocks, so that a board's sixty-four balls take four allocations, not
    // sixty-four; an element never moves, as its window links to it.
    static constexpr int blockSize = 16;
    using Block = std::array<std::optional<T>, blockSize>;
    std::vector<std::unique_ptr<Block>> blocks_;
    int count_ = 0; // of the elements loaded
    detail::FormWindow* window_ = nullptr;
    std::function<void(int)> click_;
};

// A single design-time control, reached as Name().
template <class T> class Sole final : detail::Designed {
public:
    Sole(Form& form, std::string name, typename T::Design design)
        : name_(std::move(name)), design_(std::move(design))
    {
        form.adopt(*this);
    }

    T& operator()() const
    {
        if (!control_) [[unlikely]]
            missing();
        return *control_;
    }

private:
    void build(detail::FormWindow& window) override { control_.emplace(window, design_); }
    void drop() override { control_.reset(); }
    bool isMenu() const override { return std::is_same_v<T, Menu>; }
    [[noreturn]] void missing() const
    {
        detail::misuse("control " + name_ + " does not exist while its form is not loaded");
    }

    std::string name_;
    typename T::Design design_;
    // Made in place, as a control array's elements are: a form's load is a few dozen
    // allocations fewer.
    mutable std::optional<T> control_;
};

// Menu items under one name, told apart by Index from 0, each of them in the design: a run of
// items whose number a table of the program gives. Reaching a missing element ends the program
// with a report naming the array and the index.
class MenuArray final : detail::Designed {
public:
    MenuArray(Form& form, std::string name, std::vector<MenuDesign> designs)
        : name_(std::move(name)), designs_(std::move(designs))
    {
        form.adopt(*this);
    }

    Menu& operator()(int index) const
    {
        if (index < 0 || index >= static_cast<int>(elements_.size())) [[unlikely]]
            detail::misuse("menu array " + name_ + " has no element " + std::to_string(index));
        return *elements_[index];
    }
    int Count() const { return static_cast<int>(designs_.size()); }
    // The Click event of every element, handed the Index of the clicked one.
    void Click(std::function<void(int)> handler) { click_ = std::move(handler); }

private:
    void build(detail::FormWindow& window) override
    {
        for (int index = 0; index < Count(); ++index) {
            elements_.push_back(std::make_unique<Menu>(window, designs_[index]));
            elements_.back()->OnClick([this, index] {
                if (click_)
                    click_(index);
            });
        }
    }
    void drop() override { elements_.clear(); }
    bool isMenu() const override { return true; }

    std::string name_;
    std::vector<MenuDesign> designs_;
    std::vector<std::unique_ptr<Menu>> elements_;
    std::function<void(int)> click_;
};

} // namespace tk
