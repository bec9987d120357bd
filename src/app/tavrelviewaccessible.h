#pragma once

// What screen readers find in the main view, through Qt's accessibility
// interfaces (which AT-SPI carries to Orca and the other assistive tools).
// The view holds, before its slider and kelvin box:
//   - while the table shows, the periodic table as a list named "Periodic
//     table" whose description is the display mode, of 118 element cells
//     in atomic-number order. A cell's name is the element and what the
//     mode shows of it (CellAccessibleName), its area the cell's; pressing it
//     opens the element's window, focusing it moves the focus frame there.
//     While the view has the keyboard, the framed cell has the focus (the
//     list itself before the first key shows the frame), and every move of
//     the frame is announced as a focus change, so a screen reader reads
//     the new cell;
//   - while the graph shows, a chart named "Property graph" whose
//     description is the graph's title.
// Nothing of it is made before an assistive tool asks: Qt asks for the
// view's interface, a tool for its parts; while no tool listens the
// announcements below do nothing.

namespace quorvin {

class CTavrelView;

// Makes Qt ask this file for the view's interface. Once is enough; more are
// harmless.
void InstallTavrelViewAccessibility();

// Announces what has the focus in the view: the framed cell, the table, or
// the graph.
void AnnounceViewFocus(CTavrelView* view);

// Announces that the view state changed: the cells' names and the table's
// or the graph's description follow the mode and the temperature, and a
// switch between table and graph replaces the view's first child.
void AnnounceViewState(CTavrelView* view);

}  // namespace quorvin
