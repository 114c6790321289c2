// The editor tree of the load structure: the root "Gesamte Belastung" with the actions,
// their folders (depth first) and load cases, the fixed folders "Imperfektionen" and
// "Lastfälle ohne Nachweis", and the ten item pictures.
//
// Each tree element carries an EinwTreeItem of this module: an owned copy of its text, its
// flags, the object (action, folder, load case, imperfection or none) and the picture for
// both states. The records of the editor lists keep their element in `tree_item`.
//
// Module state (Loadeditor_State.tree, loadeditor_state.h): the tree, its root and fixed
// folders, the item records, the window record the editor dialog shows the tree in, and
// whether the pictures and their colours are made. Reset_Loadeditor_State drops all of it.
#pragma once

struct TreeView;
struct TreeViewElement;
struct TreeViewWindow;
struct Ordner;

// The item pictures 0 to 9 of the editor tree.
enum EinwTreePicture {
  kPicEinw = 0,           // action
  kPicLastf = 1,          // load case
  kPicImperf = 2,         // imperfection
  kPicRoot = 3,           // "Gesamte Belastung"
  kPicUnassigned = 4,     // load case without action
  kPicOrdner = 5,         // load-case folder
  kPicOrdnerOpen = 6,     // spare: an opened folder
  kPicImperfFolder = 7,   // "Imperfektionen"
  kPicUnassignedFolder = 8,  // "Lastfälle ohne Nachweis"
  kPicLastfApp = 9,       // load case the application made or marked
};
// Picture numbers of tree_images.h that hold the ten pictures.
inline constexpr int kEinwPictureBase = 7100;

// Item flags (those of the tree view) of the editor's items.
inline constexpr int kEinwItemUsed = 0x8000;
inline constexpr int kEinwItemNode = 0x0002;
inline constexpr int kEinwItemLeaf = 0x0010;

// The tree (null before the first build or when it could not be made).
TreeView* Einw_Tree_View();
// The window record of the tree: the dialog sets its rectangle, code and click callback
// and activates the tree in it; the builds register the pictures in it.
TreeViewWindow* Einw_Tree_Window();
TreeViewElement* Einw_Tree_Root();
TreeViewElement* Einw_Imperf_Folder_Item();
TreeViewElement* Einw_Unassigned_Folder_Item();
// The object an element stands for (null for the root and the fixed folders).
void* Einw_Tree_Object(TreeViewElement* element);

// Builds the tree from the lists (see the .cpp); with rebuild the old tree goes first,
// else the caller has removed the old items.
void Build_Einw_Tree(int rebuild);
// The folder's element under parent, its subfolders and its load cases.
void Add_Ordner_Tree_Items(TreeView* tree, TreeViewElement* parent, Ordner* ordner);
// Removes every item but the root (the records' tree_item become null) and redraws.
void Remove_Einw_Tree_Items();
// The same; redraws only when asked.
void Clear_Einw_Tree(int redraw);
// Maps the colours of the pictures of actions and marked load cases to the palette.
void Init_Einw_Tree_Colours();
// The two pictures the dialog also draws on its pages (colours made on first use).
int Get_Einw_Tree_Picture();
int Get_Lastf_App_Picture();
// Tree picture number (kEinwPictureBase + n) of an item picture 0 to 9.
int Einw_Picture_Number(int picture);

// Deletes the tree view and forgets its elements (the library's reset does it before it
// clears the record).
void Delete_Einw_Tree();
