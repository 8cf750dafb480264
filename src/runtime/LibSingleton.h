#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace kingdoms {

/// At most one object of each type. They are destroyed in the reverse order of their making.
class LibSingleton {
public:
    LibSingleton() = default;
    LibSingleton(const LibSingleton&) = delete;
    LibSingleton& operator=(const LibSingleton&) = delete;
    ~LibSingleton() {
        while (!instances_.empty()) instances_.pop_back();
    }

    /// The `T`, made on first use: from `argument` if it takes one, else from nothing.
    template <class T, class Argument>
    T& getInstance(Argument& argument) {
        for (const auto& [type, instance] : instances_) {
            if (type == typeid(T)) return *static_cast<T*>(instance.get());
        }
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Argument&>) {
            made = std::make_shared<T>(argument);
        } else {
            made = std::make_shared<T>();
        }
        instances_.emplace_back(typeid(T), made);
        return *made;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> instances_;
};

}  // namespace kingdoms
