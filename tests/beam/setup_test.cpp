// The set-up of a beam problem: slots, field blocks and the lookup of result values.
#include <gtest/gtest.h>

#include <vector>

#include "beam/fe_kernels.h"
#include "beam/results.h"
#include "beam/setup.h"
#include "beam_fixture.h"

namespace {

class SetupTest : public BeamTest {};

struct FlagCase {
  int flags;
  int stored;
  std::vector<int> order;
  int blocks;
  int extra;
  std::vector<int> field_map;
};

TEST_F(SetupTest, FlagsChooseSlotsAndBlocks) {
  const FlagCase cases[] = {
      // u, w, phi-y: bending block 0 (w value, phi-y its first derivative), axial block 1.
      {0x09, 0x09, {0, 2, 4}, 2, 0, {1 | 1 << 16, 0 | 1 << 16, 0 | 2 << 16}},
      // Warping torsion alone: phi-x and psi, psi marked.
      {0x14, 0x10, {3, 6}, 1, 4, {0 | 1 << 16, 0 | 0x12 << 16}},
      // Everything: St-Venant torsion gives way to warping torsion.
      {0x1F, 0x1B, {0, 1, 2, 3, 4, 5, 6}, 4, 4,
       {3 | 1 << 16, 1 | 1 << 16, 0 | 1 << 16, 2 | 1 << 16, 0 | 2 << 16, 1 | 2 << 16,
        2 | 0x12 << 16}},
      {0x3000000C, 0x3000000C, {0, 3}, 2, 4, {1 | 1 << 16, 0 | 1 << 16}},
  };
  for (const FlagCase& c : cases) {
    Setup_Beam_Problem(c.flags, 10, nullptr);
    const TruvDofTables& t = Truv_Dofs();
    const int n = static_cast<int>(c.order.size());
    EXPECT_EQ(Get_Problem_Flags(), c.stored);
    ASSERT_EQ(t.count, n) << c.flags;
    EXPECT_EQ(std::vector<int>(t.order, t.order + n), c.order);
    EXPECT_EQ(std::vector<int>(t.field_map, t.field_map + n), c.field_map) << c.flags;
    EXPECT_EQ(t.block_count, c.blocks);
    EXPECT_EQ(t.extra_values, c.extra);
    EXPECT_EQ(Truv_Core().nc, n);
    EXPECT_EQ(Truv_Core().own_values, c.extra);
    const TruvElementDesc& d = Truv_Element_Desc();
    EXPECT_EQ(d.rule.ndof, 2 * n);
    EXPECT_EQ(d.rule.nblocks, c.blocks);
    EXPECT_EQ(d.eval.nout, 14);
  }
}

TEST_F(SetupTest, BendingBlockPositionsAndInterpolation) {
  Setup_Beam_Problem(0x09, 4, nullptr);
  const TruvDofTables& t = Truv_Dofs();
  EXPECT_EQ(std::vector<int>(t.field_pos[kFieldBending1], t.field_pos[kFieldBending1] + 4),
            (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(t.field_pos[kFieldAxial][0], 0);
  EXPECT_EQ(t.field_pos[kFieldAxial][1], 3);
  EXPECT_EQ(t.field_block[kFieldBending1], 0);
  EXPECT_EQ(t.field_block[kFieldAxial], 1);
  EXPECT_EQ(t.field_block[kFieldTorsion], -1);
  EXPECT_EQ(Truv_Element_Desc().eval.ngroups, 5);

  // Rows of 2n = 6 values, kinematic values by slot (u, w, phi-y), then forces (N, Vz, My).
  EXPECT_EQ(End_State_Index(0, 2, 0), 1);
  EXPECT_EQ(End_State_Index(2, 4, 1), 2 * 6 + 3 + 2);
  EXPECT_EQ(End_State_Index(0, 1, 0), -1);  // no v in this problem
  EXPECT_EQ(End_State_Index(4, 2, 0), -1);

  // The end state with w = 1 at the start: w interpolates with the first Hermite function,
  // the moment (force of code 4) from its end values with the same functions.
  double state[kEndStateValues] = {};
  state[End_State_Index(0, 2, 0)] = 1;
  state[End_State_Index(0, 4, 1)] = 3;
  state[End_State_Index(2, 4, 1)] = 5;
  const TruvElementDesc& d = Truv_Element_Desc();
  FE_Interpolate_State(d.rule.blocks, d.rule.nblocks, state, 3);
  EXPECT_DOUBLE_EQ(FE_Scratch()[2], 0.5);
  EXPECT_DOUBLE_EQ(FE_Scratch()[4], -1.5);
  EXPECT_DOUBLE_EQ(FE_Scratch()[7 + 4], 4);
}

TEST_F(SetupTest, ResultValueIndex) {
  Setup_Beam_Problem(0x09, 4, nullptr);
  EXPECT_EQ(Get_Result_Value_Index(2, 3), 10);
  EXPECT_EQ(Get_Result_Value_Index(0, 0), 0);
  EXPECT_EQ(Get_Result_Value_Index(4, 1), 5);
  EXPECT_EQ(Get_Result_Value_Index(6, 0), -1);
  EXPECT_EQ(Get_Result_Value_Index(3, 0), -1);
  EXPECT_EQ(Get_Result_Value_Index(1, 0), -1);
  EXPECT_EQ(Get_Result_Value_Index(0, 5), -1);
  EXPECT_EQ(Get_Result_Value_Index(0, 6), -1);

  Truv_Extra_Point_Values = 21;
  Setup_Beam_Problem(0x14, 4, nullptr);
  EXPECT_EQ(Get_Result_Value_Index(6, 1), 3);
  EXPECT_EQ(Get_Result_Value_Index(1, 5), 2 * 2 + 21 + 1);
  EXPECT_EQ(Get_Result_Value_Index(4, 5), -1);
  Setup_Beam_Problem(0x04, 4, nullptr);
  EXPECT_EQ(Get_Result_Value_Index(1, 5), -1);
  EXPECT_EQ(Get_Result_Value_Index(2, 5), 2 + 21 + 2);
}

TEST_F(SetupTest, ElementParametersAndOptions) {
  TruvElementParams params;
  ASSERT_EQ(Get_Element_Parameters(&params), 1);
  EXPECT_EQ(params.max_steps, 50);
  EXPECT_EQ(params.state_tol[6], 1e-7);
  EXPECT_EQ(params.state_tol[7], 0);
  EXPECT_EQ(params.force_tol[0], 1e-4);
  EXPECT_EQ(Set_Element_Parameters(nullptr), 0);
  params.max_steps = 7;
  ASSERT_EQ(Set_Element_Parameters(&params), 1);
  EXPECT_EQ(Truv_Params().max_steps, 7);
  EXPECT_EQ(sizeof(TruvElementParams), 46 * sizeof(int));

  TruvElementOptions options;
  ASSERT_EQ(Get_Element_Options(&options), 1);
  EXPECT_EQ(options.max_piece_length, 1.0);
  EXPECT_EQ(options.buckling_length_factor, 0.5);
  EXPECT_EQ(Set_Element_Options(nullptr), 0);
  EXPECT_EQ(Get_Element_Options(nullptr), 0);
}

TEST_F(SetupTest, DefaultValueHookAnswersZeroWithoutAnInstalledHook) {
  double value = 7;
  EXPECT_EQ(Default_Value_Hook(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               &value),
            1);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(Default_Value_Hook(&value, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr),
            0);
  // An installed hook gets every argument.
  Set_Truv_Value_Hook([](void* a1, void*, void*, void*, void*, void*, void* a7, double* v) {
    *v = *static_cast<double*>(a1) + *static_cast<double*>(a7);
    return 5;
  });
  double a = 1.5, b = 2;
  EXPECT_EQ(Default_Value_Hook(&a, nullptr, nullptr, nullptr, nullptr, nullptr, &b, &value), 5);
  EXPECT_EQ(value, 3.5);
}

TEST_F(SetupTest, CallbacksGoToTheProblem) {
  TruvElementOps ops = Recording_Ops();
  Setup_Beam_Problem(0x09, 4, &ops);
  EXPECT_EQ(Truv_Core().ops.Elem_Update, ops.Elem_Update);
  EXPECT_EQ(Truv_Core().length, 4);
}

}  // namespace
