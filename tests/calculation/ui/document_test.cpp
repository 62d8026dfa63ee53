// The document keeps what a window works out once from its results beside those results: the
// critical load factors of the 3D static results are the same when asked again, and gone once
// a calculation gave other results (or none).
#include "calculation/ui/document.h"

#include <gtest/gtest.h>

#include <memory>

#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"

namespace document_test {
namespace {

RekenResultaten Statisch3D() {
  RekenResultaten r;
  r.Statisch3D = std::make_shared<Resultaten3D>();
  return r;
}

TEST(Document, KnikFactorenHorenBijDeResultatenWaaruitZeKomen) {
  Document doc;
  const auto knik = std::make_shared<AlgemeneMethode>();
  doc.ZetKnikFactoren3D(knik);
  EXPECT_EQ(doc.KnikFactoren3D(), nullptr);  // no 3D static results: nothing to keep them with
  const RekenResultaten eerste = Statisch3D();
  doc.ZetResultaten(eerste);
  EXPECT_EQ(doc.KnikFactoren3D(), nullptr);  // not worked out for these results yet
  doc.ZetKnikFactoren3D(knik);
  EXPECT_EQ(doc.KnikFactoren3D(), knik);
  EXPECT_EQ(doc.KnikFactoren3D(), knik);
  doc.ZetResultaten(Statisch3D());  // a new calculation
  EXPECT_EQ(doc.KnikFactoren3D(), nullptr);
  doc.ZetResultaten(RekenResultaten{});
  EXPECT_EQ(doc.KnikFactoren3D(), nullptr);
  // Another document on the same results has none of its own.
  Document ander;
  ander.ZetResultaten(eerste);
  EXPECT_EQ(ander.KnikFactoren3D(), nullptr);
}

}  // namespace
}  // namespace document_test
