#pragma once

#include <QRect>
#include <string>
#include <vector>

#include "driver/Driver.h"

// Every rectangle a game copies out of the two sprite sheets, and which of them no
// catalogued patch fills: the art renderer builds the sheets from the patch catalogue, so
// a place outside every catalogued source shows the sheet's blank.
class SheetWatch {
 public:
  // A rectangle of sheet 1 or 2, in its pixels.
  struct Place {
    int sheet;
    QRect rect;
  };

  // From now on, records what this game copies out of its sheets.
  void Watch(Driver& d);

  // The copies that read a place of a sheet that no catalogued patch fills, one line each:
  // the sheet, the rectangle, where the hero was.
  std::vector<std::string> Uncatalogued() const;

  size_t copies() const { return copies_.size(); }

 private:
  struct Copy {
    Place place;
    std::string where;
  };
  std::vector<Copy> copies_;
};
