#include "support/kind_case.h"

namespace dc::test {

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

std::string KindCaseName(const ::testing::TestParamInfo<KindCase>& info) {
  return info.param.name;
}

void KindTest::CheckEveryExample() const {
  const KindCase& c = GetParam();
  ForEachExample(c.action, c.kind, kKindCards, c.check);
}

}  // namespace dc::test
