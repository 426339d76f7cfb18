// The toolkit's small enumerations, shared by objects, the package format and observers.
#pragma once

#include <cstdint>

namespace uitk {

enum class ObjectType : uint8_t {
  Object,
  Component,
  Root,
  Graph,
  Image,
  Loader,
  Loader3D,
  TextField,
  RichTextField,
  TextInput,
  Button,
  Label,
  List,
  ComboBox,
  ProgressBar,
  Slider,
  Group,
  MovieClip,
  Tree,
};

enum class AlignType : uint8_t { Left, Center, Right };
enum class VertAlignType : uint8_t { Top, Middle, Bottom };
// None: fixed box; Both: the box takes the text's size; Height: fixed width, wrapped lines
// set the height; Shrink: fixed box, the font shrinks until the text fits.
enum class AutoSizeType : uint8_t { None, Both, Height, Shrink };
enum class ButtonMode : uint8_t { Common, Check, Radio };
enum class GraphShape : uint8_t { Empty, Rect, RoundRect, Ellipse };
// None: natural size; Scale: keep aspect, fit inside; ScaleMatchHeight/Width: keep aspect,
// match one side; ScaleFree: stretch to the box; ScaleNoBorder: keep aspect, cover the box.
enum class FillType : uint8_t { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };
enum class ListLayoutType : uint8_t { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class ListSelectionMode : uint8_t { Single, Multiple, None };
enum class OverflowType : uint8_t { Visible, Hidden, Scroll };
enum class ProgressTitleType : uint8_t { Percent, ValueAndMax, Value, Max };
enum class GroupLayoutType : uint8_t { None, Horizontal, Vertical };

}  // namespace uitk
