// Soil profiles in a record file: a full round trip of two profiles, the exact bytes of a
// block without layers, an old layer record whose new fields take their defaults, and the
// files that must be refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "base/memory.h"
#include "base/record_file.h"
#include "earthpressure/soil_profile_file.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

auto felder(const Profilschicht& l) {
  return std::tuple(l.soil_kind, std::string(l.name), std::string(l.short_name), l.thickness,
                    l.gamma, l.gamma_buoyant, l.friction_angle, l.cohesion,
                    l.undrained_shear_strength, l.cone_resistance, l.compressive_strength,
                    l.base_resistance[0], l.base_resistance[1], l.base_resistance[2],
                    l.skin_friction_failure, l.skin_friction_limit, l.delta_a_given, l.delta_a,
                    l.f_a, l.delta_p_given, l.delta_p, l.f_p, l.K_agh_given, l.K_ach_given,
                    l.K_agh, l.K_ach, l.K_pgh_given, l.K_pch_given, l.K_pgh, l.K_pch,
                    l.modulus_input, l.Es_top, l.Es_bottom, l.kappa, l.Em_top, l.Em_bottom,
                    l.ks_top, l.ks_bottom);
}
auto felder(const Bodenprofil& p) {
  return std::tuple(p.level, p.count, p.surcharge_on, p.surcharge_value, p.surcharge_factor,
                    p.groundwater_lowering, p.groundwater_depth, p.groundwater_depth_lowered,
                    p.no_lowering_amount);
}

// Every field of the layer a value of its own, so that a field read into the wrong place
// shows.
void fuelle(Profilschicht* l, int k) {
  const double b = 100.0 * k;
  l->soil_kind = k % 3;
  std::snprintf(l->name, sizeof l->name, "Ton mit Kies %d", k);
  l->short_name[0] = '\0';
  double* d[] = {&l->thickness,     &l->gamma,          &l->gamma_buoyant,
                 &l->friction_angle, &l->cohesion,      &l->undrained_shear_strength,
                 &l->cone_resistance, &l->compressive_strength, &l->base_resistance[0],
                 &l->base_resistance[1], &l->base_resistance[2], &l->skin_friction_failure,
                 &l->skin_friction_limit, &l->delta_a, &l->f_a, &l->delta_p, &l->f_p,
                 &l->K_agh, &l->K_ach, &l->K_pgh, &l->K_pch, &l->Es_top, &l->Es_bottom,
                 &l->kappa, &l->Em_top, &l->Em_bottom, &l->ks_top, &l->ks_bottom};
  for (double* v : d) *v = b + static_cast<double>(v - &l->thickness) + 0.25;
  int* i[] = {&l->delta_a_given, &l->delta_p_given, &l->K_agh_given, &l->K_ach_given,
              &l->K_pgh_given,   &l->K_pch_given,   &l->modulus_input};
  for (int j = 0; j < 7; ++j) *i[j] = (j + k) % 2 + (j == 6 ? 1 : 0);
}

class ProfilDatei : public ::testing::Test {
 protected:
  Bodenprofil p[2]{};
  int blocks = 0;
  void SetUp() override {
    Reset_All_State();
    blocks = Get_Block_Count();
  }
  void TearDown() override {
    for (Bodenprofil& x : p) Free_Bodenprofil(&x);
    EXPECT_EQ(Get_Block_Count(), blocks);
    Reset_All_State();
  }
  // Reads the block of `count` profiles from the bytes into p behind a data version line.
  int lies(const std::string& block, int count = 2) {
    TestFile file = File_With(" 1.0  # Datenversionsnummer\n" + block);
    if (DFile_Read_Begin(file.get(), 1.0)) return -1;
    const int r = Read_Bodenprofil(count, p);
    EXPECT_EQ(DFile_Current_Version(), 1.0) << "every structure version popped";
    return r;
  }
};

TEST_F(ProfilDatei, TwoProfilesComeBackFieldByField) {
  Bodenprofil quelle[2];
  for (Bodenprofil& q : quelle) Create_Bodenprofil(&q);
  Free_Bodenprofil(&quelle[0]);
  quelle[0].count = 3;
  Create_Profilschichten(3, &quelle[0].layers);
  for (int k = 0; k < 3; ++k) fuelle(&quelle[0].layers[k], k + 1);
  quelle[0].level = -1.5;
  quelle[0].surcharge_on = 1;
  quelle[0].surcharge_value = 1.25;
  quelle[0].surcharge_factor = 20.5;
  quelle[0].groundwater_lowering = 1;
  quelle[0].groundwater_depth = 2.5;
  quelle[0].groundwater_depth_lowered = 6.75;
  quelle[0].no_lowering_amount = 0;
  Free_Bodenprofil(&quelle[1]);
  quelle[1].count = 0;
  quelle[1].level = 0.5;
  quelle[1].surcharge_value = 0.75;
  quelle[1].surcharge_factor = 18.0;

  TestFile file(std::tmpfile());
  ASSERT_EQ(DFile_Write_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(Write_Bodenprofil(2, quelle), 0);
  const std::string bytes = File_Bytes(file.get());
  // Blanks of a name stored as 0x8C, the empty short name as the empty-text marker.
  EXPECT_NE(bytes.find("Ton\x8Cmit\x8CKies\x8C" "1  !\xA7$%&/()=? "), std::string::npos);

  // The profiles read into already hold layers; they are released, not leaked.
  Create_Bodenprofil(&p[0]);
  Create_Bodenprofil(&p[1]);
  std::rewind(file.get());
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(Read_Bodenprofil(2, p), 0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(felder(p[i]), felder(quelle[i])) << "profile " << i;
  ASSERT_NE(p[0].layers, nullptr);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(felder(p[0].layers[k]), felder(quelle[0].layers[k])) << "layer " << k;
    EXPECT_EQ(p[0].layers[k].number, k + 1);
  }
  EXPECT_EQ(p[1].layers, nullptr);
  EXPECT_EQ(DFile_Current_Version(), 1.0);
  for (Bodenprofil& q : quelle) Free_Bodenprofil(&q);
}

TEST_F(ProfilDatei, ProfilesWithoutLayersShareTheirTrailingLineWithTheNextProfile) {
  for (Bodenprofil& x : p) {
    Create_Bodenprofil(&x);
    Free_Bodenprofil(&x);
    x.count = 0;
  }
  p[1].surcharge_on = 1;
  TestFile file(std::tmpfile());
  ASSERT_EQ(DFile_Write_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(Write_Bodenprofil(2, p), 0);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(file.get()),
                          " 1.000000  # Datenversionsnummer\n"
                          "# BODEN_PROFIL\n"
                          " 1.120000 # Strukturversionsnummer\n"
                          " 0.000000e+00  0 \n"
                          " 1.170000 # Strukturversionsnummer\n"
                          " 0  0.000000e+00  1.900000e+01  0  1.000000e+02  1.000000e+02  1 "
                          " 0.000000e+00  0 \n"
                          " 1.170000 # Strukturversionsnummer\n"
                          " 1  0.000000e+00  1.900000e+01  0  1.000000e+02  1.000000e+02  1 \n"));
}

TEST_F(ProfilDatei, AnOldLayerRecordTakesItsDefaultsAndCopiesTheModuli) {
  // Structure version 1.10: of the later fields only the wall friction angle delta_a,
  // both factors f_a and f_p and K_pgh, K_pch are stored, then E_s, kappa and E_m.
  const std::string block =
      " 1.10 # Strukturversionsnummer\n"
      " 3.0 1\n 1.10 # Strukturversionsnummer\n"
      " 1 Klei\x8C" "fett TM 2 20 10 17.5 5 40 1000 300"   // fields 1-11
      "  12.5 0.5 0.25"                                   // 18, 19, 22
      "  2.5 3.5"                                         // 29, 30
      "  8000 2 6000\n"                                   // 32, 34, 35
      " 0.5 21 1 4 5 0\n";  // trailing: value, factor, then the 1.12 fields are read
  ASSERT_EQ(lies(block, 1), 0);
  ASSERT_EQ(p[0].count, 1);
  const Profilschicht& l = p[0].layers[0];
  EXPECT_EQ(std::string(l.name), "Klei fett");
  EXPECT_EQ(std::tuple(l.soil_kind, l.thickness, l.gamma, l.gamma_buoyant, l.friction_angle,
                       l.cohesion, l.undrained_shear_strength, l.cone_resistance,
                       l.compressive_strength),
            std::tuple(1, 2.0, 20.0, 10.0, 17.5, 5.0, 40.0, 1000.0, 300.0));
  EXPECT_EQ(std::tuple(l.base_resistance[0], l.base_resistance[1], l.base_resistance[2],
                       l.skin_friction_failure, l.skin_friction_limit),
            std::tuple(0.0, 0.0, 0.0, 0.0, 0.0));
  EXPECT_EQ(std::tuple(l.delta_a_given, l.delta_a, l.f_a, l.delta_p_given, l.delta_p, l.f_p),
            std::tuple(0, 12.5, 0.5, 0, -1.0, 0.25));
  EXPECT_EQ(std::tuple(l.K_agh_given, l.K_ach_given, l.K_agh, l.K_ach, l.K_pgh_given,
                       l.K_pch_given, l.K_pgh, l.K_pch),
            std::tuple(0, 0, 0.5, 0.5, 0, 0, 2.5, 3.5));
  EXPECT_EQ(std::tuple(l.modulus_input, l.Es_top, l.Es_bottom, l.kappa, l.Em_top, l.Em_bottom,
                       l.ks_top, l.ks_bottom),
            std::tuple(0, 8000.0, 8000.0, 2.0, 6000.0, 6000.0, 8000.0, 8000.0));
  // The profile record is 1.10 too: its switches take their defaults, the surcharge is read.
  EXPECT_EQ(felder(p[0]), std::tuple(3.0, 1, 0, 0.5, 21.0, 0, 1.0, 4.0, 5));
}

TEST_F(ProfilDatei, DamagedAndNewerBlocksFailTheRead) {
  struct Fall {
    const char* was;
    std::string block;
    bool box;  // the record files' refusal of a newer record
  };
  const std::string v12 = " 1.12 # Strukturversionsnummer\n";
  const std::string v17 = " 1.17 # Strukturversionsnummer\n";
  const std::string schluss = " 0 0 19 0 100 100 1\n";
  const Fall faelle[] = {
      {"profile record newer", " 1.13 # Strukturversionsnummer\n 0 0\n" + v17 + schluss, true},
      {"layer record newer", v12 + " 0 1\n 1.18 # Strukturversionsnummer\n" + schluss, true},
      {"layer version missing", v12 + " 0 1\n xx\n" + schluss, false},
      {"negative layer count", v12 + " 0 -1\n" + v17 + schluss, false},
      {"layer count beyond reason", v12 + " 0 99999999\n" + v17 + schluss, false},
      {"layer record cut short", v12 + " 0 1\n" + v17 + " 0 Sand S 2 19\n", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Winlib_Reset();
    EXPECT_EQ(lies(f.block, 1), 1);
    EXPECT_EQ(p[0].layers, nullptr) << "no half-filled layers survive";
    EXPECT_EQ(p[0].count, 0);
    EXPECT_EQ(Winlib_Boxes().size(), f.box ? 1u : 0u);
  }
}

TEST_F(ProfilDatei, NamesAreCutToTheirFieldsAndUnreadableNamesAreNotWritten) {
  // A layer list of version 1.10 (19 fields) with names longer than the fields hold.
  TestFile file = File_With(" 1.0  # Datenversionsnummer\n 1.10 # Strukturversionsnummer\n"
                            " 0 Schluff\x8Cund\x8C" "Feinsand\x8Cstark GU*GT*SU*ST*SE"
                            " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n");
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  Profilschicht l;
  ASSERT_EQ(Read_Profilschichten_Block(1, &l), 0);
  EXPECT_EQ(std::string(l.name), "Schluff und Feinsan");
  EXPECT_EQ(std::string(l.short_name), "GU*GT*SU*ST");
  EXPECT_EQ(l.number, 1);
  EXPECT_EQ(l.ks_bottom, 14.0);  // field 32, the 14th number

  // A name beginning with '#' would read back as a comment: the block is not written.
  Bodenprofil q;
  Create_Bodenprofil(&q);
  std::strcpy(q.layers[0].name, "#1 Auffuellung");
  TestFile out(std::tmpfile());
  ASSERT_EQ(DFile_Write_Begin(out.get(), 1.0), 0);
  EXPECT_EQ(Write_Bodenprofil(1, &q), 1);
  EXPECT_EQ(Write_Profilschichten_Block(1, q.layers), 1);
  Free_Bodenprofil(&q);
}

}  // namespace
