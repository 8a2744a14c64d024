/*
 * Provides read-only views over one record body. The constructor walks the body once and keeps the
 * layout; on failure it clears the body and marks the view as not walked. The text, span and count
 * accessors test that mark, so a failed view returns empty text, no children and no events. The
 * fixed-word accessors read through Word at the layout positions. ToRecord gathers every field
 * into a record so it can be used apart from the list.
 */
#include "forms/description/item_views.h"

#include "forms/description/byte_stream.h"

namespace forms {

// ---- ControlView ----

ControlView::ControlView(std::span<const std::uint8_t> body) : body_(body) {
  std::size_t errorOffset = 0;
  walked_ = WalkControlBody(body_, layout_, errorOffset);
  // Clearing the span means the word accessors that do not test walked_ have no bytes to read.
  if (!walked_) body_ = {};
}

std::uint32_t ControlView::Word(std::size_t pos) const { return LoadU32(body_, pos); }

// For a walked body, the position and length come from the walk, so the view lies within the body.
// No terminator is included.
std::string_view ControlView::TextAt(std::size_t pos, std::size_t length) const {
  if (!walked_) return {};
  return {reinterpret_cast<const char*>(body_.data() + pos), length};
}

UnitCode ControlView::Unit() const { return Word(0); }
// The link is the second word, right after the unit word.
ItemId ControlView::EventSourceLink() const { return Word(4); }
std::string_view ControlView::Name() const { return TextAt(layout_.name, layout_.nameLength); }
std::string_view ControlView::Remark() const { return TextAt(layout_.remark, layout_.remarkLength); }

// Left, top, width and height are stored as unsigned words and reinterpreted as signed 32-bit
// values.
Geometry ControlView::Bounds() const {
  const std::size_t g = layout_.geometry;
  return {static_cast<std::int32_t>(Word(g)), static_cast<std::int32_t>(Word(g + 4)),
          static_cast<std::int32_t>(Word(g + 8)), static_cast<std::int32_t>(Word(g + 12))};
}

ItemId ControlView::Parent() const { return Word(layout_.parent); }
// Guarded so that a failed view reports 0 children, and ChildAt and Children then loop zero times.
std::size_t ControlView::ChildCount() const { return walked_ ? Word(layout_.childCount) : 0; }

ItemId ControlView::ChildAt(std::size_t index) const {
  // Child ids follow the count word at 4 bytes each, so child 2 is at childCount + 12. An index
  // out of range gives 0.
  return index < ChildCount() ? Word(layout_.childCount + 4 + 4 * index) : 0;
}

std::vector<ItemId> ControlView::Children() const {
  std::vector<ItemId> children(ChildCount());
  for (std::size_t i = 0; i < children.size(); ++i) children[i] = ChildAt(i);
  return children;
}

std::span<const std::uint8_t> ControlView::Cursor() const {
  if (!walked_) return {};
  // The length word is at the cursor position and the bytes follow it. The walk already proved
  // they fit.
  return body_.subspan(layout_.cursor + 4, Word(layout_.cursor));
}

std::string_view ControlView::Tag() const { return TextAt(layout_.tag, layout_.tagLength); }
std::uint32_t ControlView::StateFlags() const { return Word(layout_.state); }
std::uint32_t ControlView::TabOrder() const { return Word(layout_.tabOrder); }
std::size_t ControlView::EventCount() const { return walked_ ? Word(layout_.eventCount) : 0; }

EventPair ControlView::EventAt(std::size_t index) const {
  if (index >= EventCount()) return {};
  // Each pair is an event word and then a handler word, so pair 1 starts at eventCount + 12.
  const std::size_t at = layout_.eventCount + 4 + kEventPairSize * index;
  return {static_cast<std::int32_t>(Word(at)), static_cast<std::int32_t>(Word(at + 4))};
}

std::vector<EventPair> ControlView::Events() const {
  std::vector<EventPair> events(EventCount());
  for (std::size_t i = 0; i < events.size(); ++i) events[i] = EventAt(i);
  return events;
}

// This is a linear scan where the first pair for the event wins, so later duplicates are ignored.
std::optional<std::int32_t> ControlView::HandlerFor(std::int32_t event) const {
  for (std::size_t i = 0; i < EventCount(); ++i) {
    const EventPair pair = EventAt(i);
    if (pair.event == event) return pair.handler;
  }
  return std::nullopt;
}

std::span<const std::uint8_t> ControlView::UnitData() const {
  if (!walked_) return {};
  // Runs from the walk's stopping point to the body's end and can be empty.
  return body_.subspan(layout_.unitData);
}

ControlRecord ControlView::ToRecord() const {
  ControlRecord r;
  r.unit = Unit();
  r.eventSourceLink = EventSourceLink();
  // These words start at 8, after the unit and link words, and as many are read as the array
  // holds.
  for (std::size_t i = 0; i < r.reservedAfterLink.size(); ++i) r.reservedAfterLink[i] = Word(8 + 4 * i);
  r.name = Name();
  r.remark = Remark();
  r.liveObjectSlot = Word(layout_.liveObject);
  r.geometry = Bounds();
  r.liveCursorSlot = Word(layout_.liveCursor);
  r.parent = Parent();
  r.children = Children();
  const auto cursor = Cursor();
  // The cursor and unit data are copied into vectors held by the record.
  r.cursor.assign(cursor.begin(), cursor.end());
  r.tag = Tag();
  r.reservedAfterTag = Word(layout_.reservedAfterTag);
  r.stateFlags = StateFlags();
  r.tabOrder = TabOrder();
  r.events = Events();
  for (std::size_t i = 0; i < r.reservedAfterEvents.size(); ++i)
    r.reservedAfterEvents[i] = Word(layout_.reservedAfterEvents + 4 * i);
  const auto data = UnitData();
  r.unitData.assign(data.begin(), data.end());
  return r;
}

// ---- MenuItemView ----

MenuItemView::MenuItemView(std::span<const std::uint8_t> body) : body_(body) {
  std::size_t errorOffset = 0;
  walked_ = WalkMenuBody(body_, layout_, errorOffset);
  // A failed walk is handled as in ControlView: the view keeps no bytes.
  if (!walked_) body_ = {};
}

std::uint32_t MenuItemView::Word(std::size_t pos) const { return LoadU32(body_, pos); }

std::string_view MenuItemView::TextAt(std::size_t pos, std::size_t length) const {
  if (!walked_) return {};
  return {reinterpret_cast<const char*>(body_.data() + pos), length};
}

UnitCode MenuItemView::Unit() const { return Word(0); }
std::string_view MenuItemView::Name() const { return TextAt(layout_.name, layout_.nameLength); }
std::string_view MenuItemView::Remark() const { return TextAt(layout_.remark, layout_.remarkLength); }
std::uint32_t MenuItemView::Shortcut() const { return Word(layout_.shortcut); }
std::uint32_t MenuItemView::Level() const { return Word(layout_.level); }
std::uint32_t MenuItemView::Flags() const { return Word(layout_.flags); }
std::string_view MenuItemView::Caption() const { return TextAt(layout_.caption, layout_.captionLength); }

std::int32_t MenuItemView::ClickHandler() const {
  // A failed view returns kNoHandlerOffset instead of reading a word.
  return walked_ ? static_cast<std::int32_t>(Word(layout_.clickHandler)) : kNoHandlerOffset;
}

MenuItemRecord MenuItemView::ToRecord() const {
  MenuItemRecord r;
  r.unit = Unit();
  // These words start right after the unit word, and as many are read as the array holds.
  for (std::size_t i = 0; i < r.reservedAfterUnit.size(); ++i) r.reservedAfterUnit[i] = Word(4 + 4 * i);
  r.name = Name();
  r.remark = Remark();
  r.shortcut = Shortcut();
  r.level = Level();
  r.flags = Flags();
  r.caption = Caption();
  r.clickHandler = ClickHandler();
  for (std::size_t i = 0; i < r.reservedTail.size(); ++i) r.reservedTail[i] = Word(layout_.reservedTail + 4 * i);
  return r;
}

std::vector<std::vector<ItemId>> SplitTabPages(std::span<const ItemId> children) {
  // Starts with one page so that ids before the first 0 go to page 0. An input of 5, 6, 0, 7, 0
  // gives pages [5,6], [7] and [], and an empty input gives one empty page.
  std::vector<std::vector<ItemId>> pages(1);
  for (ItemId id : children) {
    if (id == 0)
      pages.emplace_back();
    else
      pages.back().push_back(id);
  }
  return pages;
}

}  // namespace forms
