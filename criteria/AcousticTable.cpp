#include "criteria/AcousticTable.h"

#include "criteria/Categories.h"

#include <array>

namespace orx::criteria {

namespace {

constexpr SpaceTypeEntry heading(std::string_view name) {
    return {name, 0, {0, 0, 0}, 0.0};
}

constexpr SpaceTypeEntry space(std::string_view name, int a, int b, int c, double seconds) {
    return {name, 1, {a, b, c}, seconds};
}

// Permissible levels after CEN CR 1752, reverberation times after VDI 2081.
constexpr std::array<SpaceTypeEntry, 43> kEntries{{
    heading("Child care institutions"),
    space("Nursery schools", 30, 40, 45, 1.0),
    space("Day nurseries", 30, 40, 45, 1.0),
    heading("Places of assembly"),
    space("Auditoriums", 30, 33, 35, 1.0),
    space("Libraries", 30, 33, 35, 1.0),
    space("Cinemas", 30, 33, 35, 1.0),
    space("Court rooms", 30, 35, 40, 1.0),
    heading("Commercial"),
    space("Retail shops", 35, 40, 50, 1.0),
    space("Department stores", 40, 45, 50, 1.0),
    space("Supermarkets", 40, 45, 50, 1.0),
    space("Computer rooms, large", 40, 50, 60, 1.5),
    space("Coomputer rooms, small", 40, 45, 50, 1.5),
    heading("Hospitals"),
    space("Corridors", 35, 40, 45, 2.0),
    space("Operating theaters", 35, 40, 45, 3.0),
    space("Wards", 25, 30, 35, 1.0),
    heading("Hotels"),
    space("Lobbies", 35, 40, 45, 0.5),
    space("Reception rooms", 35, 40, 45, 0.5),
    space("Hotel rooms (during night-time)", 25, 30, 35, 0.5),
    space("Hotel rooms (during daytime)", 30, 35, 40, 0.5),
    heading("Offices"),
    space("Small offices", 30, 35, 40, 0.5),
    space("Conference rooms", 30, 35, 40, 1.0),
    space("Landscaped offices", 35, 40, 45, 0.5),
    space("Office cubicles", 35, 40, 45, 0.5),
    heading("Restaurants"),
    space("Cafeterias", 35, 40, 50, 1.0),
    space("Restaurants", 35, 45, 50, 1.5),
    space("Kitchens", 40, 55, 60, 1.0),
    heading("Schools"),
    space("Classrooms", 30, 35, 40, 1.0),
    space("Corridors", 40, 45, 50, 1.5),
    space("Gymnasiums", 35, 40, 45, 1.5),
    space("Teachers' rooms", 30, 35, 40, 1.0),
    heading("Sport"),
    space("Covered sports stadia", 35, 45, 50, 1.5),
    space("Swimming baths", 40, 45, 50, 2.0),
    heading("General"),
    space("Toilets", 40, 45, 50, 0.5),
    space("Locker rooms", 40, 45, 50, 0.5),
}};

} // namespace

std::span<const SpaceTypeEntry> spaceTypeEntries() {
    return kEntries;
}

std::optional<SpaceTypeEntry> spaceTypeEntry(int index) {
    if (index < 0 || index >= static_cast<int>(kEntries.size())) {
        return std::nullopt;
    }
    return kEntries[static_cast<std::size_t>(index)];
}

double permissibleLevel(const SpaceTypeEntry& entry, int acousticCategory) {
    return entry.LpA[normalizedCategory(acousticCategory)];
}

} // namespace orx::criteria
