#include "checkengine/nw_services.h"

#include <gtest/gtest.h>

#include "base/sorting.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "support/reset_all.h"

namespace {

int g_freed = 0;

void counting_free(void* param, const NwTypeDesc*) {
  ++g_freed;
  Free_NwData(static_cast<NwData*>(param));
}

const NwTypeDesc kCountingType = {7, nullptr, counting_free, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr};
const NwTypeDesc* counting_lookup(int32_t) { return &kCountingType; }
const NwTypeProvider kCountingTypes = {Get_Nachweisgruppe_Type, counting_lookup,
                                       Get_Extremierung_Type};

TEST(NwServices, FreeNachweisDataFreesEachCheckOnceAndKeepsTheChecks) {
  Reset_All_State();
  g_freed = 0;
  Nachweisgruppe* set = Create_Nachweisgruppe();
  {
    const NwProviderScope scope(&Nw_Type_Provider, &kCountingTypes);
    Create_Nachweis_In(set, 0, 1, 1, "A", 7, Create_NwData(7, 2, 2, nullptr));
    Create_Nachweis_In(set, 0, 2, 2, "B", 7, nullptr);
    Create_Nachweis_In(set, 0, 3, 3, "C", 7, Create_NwData(7, 1, 1, nullptr));
  }
  Free_Nachweis_Data(set);
  EXPECT_EQ(g_freed, 2);
  ASSERT_EQ(Count_Nachweis(set), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Get_Nachweis(set, i)->data, nullptr);
  Free_Nachweis_Data(set);  // a second call finds nothing left to free
  Free_Nachweis_Data(nullptr);
  EXPECT_EQ(g_freed, 2);
  Free_Nachweisgruppe(set);
  EXPECT_EQ(g_freed, 2);
}

// The plain difference a - b overflows for values of opposite sign far apart.
TEST(NwServices, CompareIntOrdersExtremesWithoutOverflow) {
  const int cases[][3] = {{1, 2, -1}, {2, 1, 1}, {5, 5, 0}, {INT32_MIN, 1, -1}, {INT32_MAX, -1, 1}};
  for (const auto& c : cases) {
    const int r = Compare_Int(&c[0], &c[1]);
    EXPECT_EQ((r > 0) - (r < 0), c[2]) << c[0] << " vs " << c[1];
  }
}

}  // namespace
