// Checks of the two profile libraries shipped under data/DATA/80: the sheet-pile library
// (Spundwand3.txt) and the rolled-profile library (Walzprofile.txt). The files are read here
// line by line in the libraries' own layout, so a damaged or mistyped row shows up before a
// wall is ever designed with it; selected rows are compared with published section tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/profiles/profil_maker.h"

namespace {

constexpr int kMaxProfiles = 100;
constexpr std::size_t kMaxNameLength = 19;

// One row of the sheet-pile library, in the order of the file.
struct SheetPile {
    std::string name;
    int number = 0;
    double inertia_y = 0;       // cm4/m
    double height = 0;          // mm
    double area = 0;            // cm2/m
    double modulus_y = 0;       // cm3/m
    double shear_area = 0;      // cm2/m
    double weight = 0;          // kg/m2
    double width = 0;           // mm, one pile
    double web_angle = 0;       // degrees
    double single_mass = 0;     // kg/m, one pile
    double web = 0;             // mm
    double flange = 0;          // mm
    double single_area = 0;     // cm2
    double single_modulus = 0;  // cm3
    double single_shear = 0;    // cm2
    double single_inertia = 0;  // cm4
    int lock = 0;               // 0 in the axis, 1 at the outer fibres
};

// One row of the rolled-profile library.
struct RolledProfile {
    std::string name;
    int number = 0;
    double inertia_y = 0;   // cm4
    double height = 0;      // mm
    double width = 0;       // mm
    double area = 0;        // cm2
    double modulus_y = 0;   // cm3
    double shear_area = 0;  // cm2
    double weight = 0;      // kg/m
    double flange = 0;      // mm
};

std::string library_path(const char* file) {
    const char* home = std::getenv("TARNO_HOME");
    return std::string(home ? home : "data") + "/DATA/80/" + file;
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Splits "'name' numbers..." at the first two apostrophes; false when they are missing.
bool split_name(const std::string& line, std::string* name, std::string* rest) {
    const auto open = line.find('\'');
    if (open == std::string::npos) return false;
    const auto close = line.find('\'', open + 1);
    if (close == std::string::npos) return false;
    *name = line.substr(open + 1, close - open - 1);
    *rest = line.substr(close + 1);
    return true;
}

bool plain_ascii(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

struct SheetPileFile {
    int header_count = -1;
    std::vector<SheetPile> piles;
    std::vector<std::string> bad_lines;
};

SheetPileFile read_sheet_piles() {
    SheetPileFile file;
    const auto lines = read_lines(library_path("Spundwand3.txt"));
    if (lines.empty()) return file;
    std::sscanf(lines[0].c_str() + 1, "%d", &file.header_count);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SheetPile p;
        std::string rest;
        if (!split_name(lines[i], &p.name, &rest) ||
            std::sscanf(rest.c_str(),
                        "%d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d",
                        &p.number, &p.inertia_y, &p.height, &p.area, &p.modulus_y,
                        &p.shear_area, &p.weight, &p.width, &p.web_angle, &p.single_mass,
                        &p.web, &p.flange, &p.single_area, &p.single_modulus, &p.single_shear,
                        &p.single_inertia, &p.lock) != 17) {
            file.bad_lines.push_back(lines[i]);
            continue;
        }
        file.piles.push_back(p);
    }
    return file;
}

struct RolledFile {
    std::vector<RolledProfile> profiles;
    std::vector<std::string> bad_lines;
};

RolledFile read_rolled_profiles() {
    RolledFile file;
    for (const auto& line : read_lines(library_path("Walzprofile.txt"))) {
        RolledProfile p;
        std::string rest;
        if (!split_name(line, &p.name, &rest) ||
            std::sscanf(rest.c_str(), "%d %lf %lf %lf %lf %lf %lf %lf %lf", &p.number,
                        &p.inertia_y, &p.height, &p.width, &p.area, &p.modulus_y,
                        &p.shear_area, &p.weight, &p.flange) != 9) {
            file.bad_lines.push_back(line);
            continue;
        }
        file.profiles.push_back(p);
    }
    return file;
}

const SheetPile* find_pile(const std::vector<SheetPile>& piles, const std::string& name) {
    for (const auto& p : piles)
        if (p.name == name) return &p;
    return nullptr;
}

const RolledProfile* find_rolled(const std::vector<RolledProfile>& profiles,
                                 const std::string& name) {
    for (const auto& p : profiles)
        if (p.name == name) return &p;
    return nullptr;
}

// Relative deviation of a value from its reference.
double deviation(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference);
}

// Steel of 7850 kg/m3: 1 cm2 of section weighs 0.785 kg per metre.
constexpr double kSteelKgPerCm2M = 0.785;

TEST(SheetPileLibrary, EveryRowFollowsTheLayout) {
    const auto file = read_sheet_piles();
    ASSERT_FALSE(file.piles.empty()) << "library missing: " << library_path("Spundwand3.txt");
    for (const auto& line : file.bad_lines) ADD_FAILURE() << "unreadable row: " << line;
    EXPECT_LE(file.piles.size(), std::size_t(kMaxProfiles));
    EXPECT_EQ(file.header_count, int(file.piles.size()));

    std::set<std::string> names;
    std::set<int> numbers;
    for (const auto& p : file.piles) {
        SCOPED_TRACE(p.name);
        EXPECT_FALSE(p.name.empty());
        EXPECT_LE(p.name.size(), kMaxNameLength);
        EXPECT_TRUE(plain_ascii(p.name));
        EXPECT_TRUE(names.insert(p.name).second) << "name twice";
        EXPECT_TRUE(numbers.insert(p.number).second) << "profile number twice";
        for (double v : {p.inertia_y, p.height, p.area, p.modulus_y, p.shear_area, p.weight,
                         p.width, p.web_angle, p.single_mass, p.web, p.flange, p.single_area,
                         p.single_modulus, p.single_shear, p.single_inertia})
            EXPECT_GT(v, 0.0);
        EXPECT_TRUE(p.lock == 0 || p.lock == 1);
    }
}

TEST(SheetPileLibrary, DefaultProfileOfANewWallIsTheFirstEntryWithNumberZero) {
    const auto file = read_sheet_piles();
    ASSERT_FALSE(file.piles.empty());
    EXPECT_EQ(file.piles[0].name, "Larssen 601");
    EXPECT_EQ(file.piles[0].number, 0);
}

// A wall of sheet piles is symmetric about its axis, so W = I / (h/2); the per-pile values are
// the pile's share of one metre of wall, and one web of each pile carries the shear.
TEST(SheetPileLibrary, ValuesOfEveryRowAgreeWithEachOther) {
    const auto file = read_sheet_piles();
    for (const auto& p : file.piles) {
        SCOPED_TRACE(p.name);
        const double share = p.width / 1000.0;
        EXPECT_LT(deviation(p.modulus_y * p.height / 20.0, p.inertia_y), 0.02);
        EXPECT_LT(deviation(p.area * kSteelKgPerCm2M, p.weight), 0.015);
        EXPECT_LT(deviation(p.weight * share, p.single_mass), 0.015);
        EXPECT_LT(deviation(p.area * share, p.single_area), 0.01);
        EXPECT_LT(deviation(p.modulus_y * share, p.single_modulus), 0.01);
        EXPECT_LT(deviation(p.inertia_y * share, p.single_inertia), 0.01);
        EXPECT_LT(deviation(p.single_shear / share, p.shear_area), 0.01);
        EXPECT_LT(deviation(p.web * (p.height - p.flange) / 100.0, p.single_shear), 0.01);
        EXPECT_LT(p.shear_area, p.area);
        EXPECT_LT(p.web_angle, 90.0);
    }
}

// Rows compared with the producers' published tables of hot-rolled U sheet piles: the
// general catalogue's table "U-Sections" (b, h, t, s, sectional area per metre of wall,
// mass of one pile and per m2, Iy and Wy per metre; printed to 3 digits for the area and
// the mass per m2) and the online section data sheets (per metre of wall and per single
// pile, to one decimal). A dimension a source does not print is 0 here.
TEST(SheetPileLibrary, MatchesPublishedSectionTables) {
    struct Row {
        const char* name;
        double width, height, flange, web;    // mm
        double area, single_mass, weight;     // cm2/m, kg/m, kg/m2
        double inertia_y, modulus_y;          // cm4/m, cm3/m
        double last_digit;                    // of the area and the mass per m2
    };
    constexpr Row rows[] = {
        // catalogue, table "U-Sections"
        {"AU 16", 750, 411, 11.5, 9.3, 147, 86.3, 115, 32850, 1600, 0.5},
        {"AU 18", 750, 441, 10.5, 9.1, 150, 88.5, 118, 39300, 1780, 0.5},
        {"AU 23", 750, 447, 13.0, 9.5, 173, 102.1, 136, 50700, 2270, 0.5},
        {"PU 12", 600, 360, 9.8, 9.0, 140, 66.1, 110, 21600, 1200, 0.5},
        // online section data sheets
        {"AU 16", 750, 0, 0, 0, 146.5, 86.3, 115.0, 32850, 1600, 0.05},
        {"AU 23", 750, 0, 0, 0, 173.4, 102.1, 136.1, 50700, 2270, 0.05},
        {"GU 6N", 600, 0, 0, 0, 89.0, 41.9, 69.9, 9670, 625, 0.05},
    };
    const auto file = read_sheet_piles();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SheetPile* p = find_pile(file.piles, row.name);
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(p->width, row.width);
        if (row.height > 0) {
            EXPECT_DOUBLE_EQ(p->height, row.height);
            EXPECT_DOUBLE_EQ(p->flange, row.flange);
            EXPECT_DOUBLE_EQ(p->web, row.web);
        }
        EXPECT_NEAR(p->area, row.area, row.last_digit);
        EXPECT_NEAR(p->single_mass, row.single_mass, 0.05);
        EXPECT_NEAR(p->weight, row.weight, row.last_digit);
        EXPECT_DOUBLE_EQ(p->inertia_y, row.inertia_y);
        EXPECT_DOUBLE_EQ(p->modulus_y, row.modulus_y);
        EXPECT_EQ(p->lock, 0) << "U piles interlock in the wall axis";
    }
}

TEST(RolledProfileLibrary, EveryRowFollowsTheLayoutAndAgreesWithItself) {
    const auto file = read_rolled_profiles();
    ASSERT_FALSE(file.profiles.empty()) << "library missing: " << library_path("Walzprofile.txt");
    for (const auto& line : file.bad_lines) ADD_FAILURE() << "unreadable row: " << line;
    EXPECT_LE(file.profiles.size(), std::size_t(kMaxProfiles));

    std::set<std::string> names;
    std::set<int> numbers;
    for (const auto& p : file.profiles) {
        SCOPED_TRACE(p.name);
        EXPECT_LE(p.name.size(), kMaxNameLength);
        EXPECT_TRUE(plain_ascii(p.name));
        EXPECT_TRUE(names.insert(p.name).second) << "name twice";
        EXPECT_TRUE(numbers.insert(p.number).second) << "profile number twice";
        for (double v : {p.inertia_y, p.height, p.width, p.area, p.modulus_y, p.shear_area,
                         p.weight, p.flange})
            EXPECT_GT(v, 0.0);
        // Doubly symmetric I and H sections: W = I / (h/2).
        EXPECT_LT(deviation(p.modulus_y * p.height / 20.0, p.inertia_y), 0.02);
        EXPECT_LT(deviation(p.area * kSteelKgPerCm2M, p.weight), 0.01);
        EXPECT_LT(p.shear_area, p.area);
        EXPECT_LT(2.0 * p.flange, p.height);
    }
}

// Section tables of the European I and H sections (IPE, HE A, HE B, HE M): values as printed,
// so each is met within its last printed digit.
TEST(RolledProfileLibrary, MatchesPublishedSectionTables) {
    struct Row {
        const char* name;
        double height, width, area, inertia_y, modulus_y, shear_area, weight;
    };
    constexpr Row rows[] = {
        {"IPE 300", 300, 150, 53.8, 8356, 557, 25.7, 42.2},
        {"HEB 300", 300, 300, 149, 25170, 1678, 47.4, 117},
        {"IPE 200", 200, 100, 28.48, 1943, 194.3, 14.0, 22.4},
        {"HEA 200", 190, 200, 53.83, 3692, 388.6, 18.1, 42.3},
        {"HEM 300", 340, 310, 303.1, 59200, 3482, 90.5, 238},
        {"HEB 1000", 1000, 300, 400, 644700, 12890, 212.5, 314},
    };
    const auto file = read_rolled_profiles();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RolledProfile* p = find_rolled(file.profiles, row.name);
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(p->height, row.height);
        EXPECT_DOUBLE_EQ(p->width, row.width);
        EXPECT_LT(deviation(p->area, row.area), 0.005);
        EXPECT_LT(deviation(p->inertia_y, row.inertia_y), 0.001);
        EXPECT_LT(deviation(p->modulus_y, row.modulus_y), 0.001);
        EXPECT_LT(deviation(p->shear_area, row.shear_area), 0.005);
        EXPECT_LT(deviation(p->weight, row.weight), 0.005);
    }
}

// Every row against the nominal dimensions h, b, tw, tf and root radius r of the European
// I and H sections (EN 10365), with the section values worked out as the published tables do
// (EN 1993-1-1 6.2.6 for the shear area Avz): a wrong digit or a shifted column in any row of
// the file, not only in the rows printed above, shows up here.
TEST(RolledProfileLibrary, EveryRowAgreesWithTheNominalDimensions) {
    // The generator of PROFIL reads the same table: one table for both libraries.
    struct Dimensions {
        std::string name;
        double h, b, tw, tf, r;  // mm
    };
    std::vector<Dimensions> rows;
    for (const auto& row :
         profile_library::Read_Table(profile_library::Default_Tables() + "/en10365_parallel_flange.txt")) {
        ASSERT_EQ(row.numbers.size(), 5u) << row.designation;
        const auto& n = row.numbers;
        rows.push_back({row.designation, n[0], n[1], n[2], n[3], n[4]});
    }
    ASSERT_EQ(rows.size(), 90u);
    constexpr double kPi = 3.14159265358979323846;
    const auto file = read_rolled_profiles();
    EXPECT_EQ(file.profiles.size(), rows.size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RolledProfile* p = find_rolled(file.profiles, row.name);
        ASSERT_NE(p, nullptr);
        const double web = row.h - 2.0 * row.tf;
        // Each of the four root fillets: the square r x r less a quarter circle, its centroid
        // (10 - 3 pi) / (12 - 3 pi) r from the corner, its own moment of inertia
        // (1/3 - pi/16 - 1 / (36 (1 - pi/4))) r^4.
        const double fillet = (1.0 - kPi / 4.0) * row.r * row.r;
        const double lever = row.h / 2.0 - row.tf - (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi) * row.r;
        const double fillet_own =
            (1.0 / 3.0 - kPi / 16.0 - 1.0 / (36.0 * (1.0 - kPi / 4.0))) * std::pow(row.r, 4);
        const double area = 2.0 * row.b * row.tf + web * row.tw + 4.0 * fillet;  // mm2
        const double inertia =
            (row.b * std::pow(row.h, 3) - (row.b - row.tw) * std::pow(web, 3)) / 12.0 +
            4.0 * (fillet * lever * lever + fillet_own);  // mm4
        const double shear =
            std::max(area - 2.0 * row.b * row.tf + (row.tw + 2.0 * row.r) * row.tf, web * row.tw);

        EXPECT_DOUBLE_EQ(p->height, row.h);
        EXPECT_DOUBLE_EQ(p->width, row.b);
        EXPECT_DOUBLE_EQ(p->flange, row.tf);
        EXPECT_LT(deviation(p->area, area / 100.0), 0.002);
        EXPECT_LT(deviation(p->inertia_y, inertia / 1e4), 0.001);
        EXPECT_LT(deviation(p->modulus_y, 2.0 * inertia / row.h / 1e3), 0.002);
        EXPECT_LT(deviation(p->shear_area, shear / 100.0), 0.002);
        EXPECT_NEAR(p->weight, kSteelKgPerCm2M * area / 100.0, 0.06);
    }
}

}  // namespace
