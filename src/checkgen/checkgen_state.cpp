// The checkgen library's state record, the published names bound into it, and the library's
// resets (see checkgen_state.h).
#include "checkgen/checkgen_state.h"

#include "checkgen/library.h"

CheckgenState Checkgen_State;

// The published names of the module headers: references into the record, bound at constant
// initialisation, so they are valid before any code runs.
// bruecken_param.h
BrueckenParam& Bruecken_Param = Checkgen_State.bruecken_param.bruecken_param;
// bruecken_user.h
double (&Bruecken_User_Psi)[kBrueckenUserTypes] = Checkgen_State.bruecken_user.bruecken_user_psi;
double (&Bruecken_User_Gamma)[kBrueckenUserTypes] = Checkgen_State.bruecken_user.bruecken_user_gamma;
int& Bruecken_User_Set = Checkgen_State.bruecken_user.bruecken_user_set;
// design_situation.h
double& Kmod_Sonderlast = Checkgen_State.design_situation.kmod_sonderlast;
double& Kmod_Erdbeben = Checkgen_State.design_situation.kmod_erdbeben;
// einw_factors.h
int& Bruecken_Situation = Checkgen_State.einw_factors.bruecken_situation;
// gen_rules.h
std::vector<FactorRow>& Lastf_Factors = Checkgen_State.gen_rules.lastf_factors;
std::vector<FactorRow>& Einw_Factors = Checkgen_State.gen_rules.einw_factors;
std::vector<FactorRow>& Imperf_Factors = Checkgen_State.gen_rules.imperf_factors;
int& Gen_Factor_Definition = Checkgen_State.gen_rules.gen_factor_definition;
int& Gen_Factor_Basis = Checkgen_State.gen_rules.gen_factor_basis;
int& Gen_Situation = Checkgen_State.gen_rules.gen_situation;
int& Gen_Has_Sonderlast = Checkgen_State.gen_rules.gen_has_sonderlast;
int& Gen_Has_Erdbeben = Checkgen_State.gen_rules.gen_has_erdbeben;
// gen_state.h
GenGrouping (&Gen_Groupings)[kGenGroupings] = Checkgen_State.gen_state.gen_groupings;
std::vector<GenRef> (&Gen_Grouping_Lists)[kGenGroupings] = Checkgen_State.gen_state.gen_grouping_lists;
std::vector<GenRef> (&Gen_Mode_Lists)[3] = Checkgen_State.gen_state.gen_mode_lists;
std::vector<GenRef>& Gen_Ungrouped_List = Checkgen_State.gen_state.gen_ungrouped_list;
int& Gen_Superposition = Checkgen_State.gen_state.gen_superposition;
int& Gen_Check_Kind = Checkgen_State.gen_state.gen_check_kind;
int& Gen_Combination = Checkgen_State.gen_state.gen_combination;
int& Gen_Without_Imperf = Checkgen_State.gen_state.gen_without_imperf;
int& Gen_Multi_Imperf = Checkgen_State.gen_state.gen_multi_imperf;
int& Gen_Imperf_Signs = Checkgen_State.gen_state.gen_imperf_signs;
int& Gen_Lead_Unfavourable = Checkgen_State.gen_state.gen_lead_unfavourable;
int& Gen_Main_Combinations = Checkgen_State.gen_state.gen_main_combinations;
int& Gen_Nchw_Index = Checkgen_State.gen_state.gen_nchw_index;
int& N_GENERATED_LKOMS_EXIST = Checkgen_State.gen_state.n_generated_lkoms_exist;
int& Gen_Run_Interrupted = Checkgen_State.gen_state.gen_run_interrupted;
// gen_windows.h
int& Gen_Grouping_Pair = Checkgen_State.gen_windows.gen_grouping_pair;
// komb_typ.h
std::vector<KombTypRow>& KombTyp_Work = Checkgen_State.komb_typ.kombtyp_work;
int& KombTyp_Mode = Checkgen_State.komb_typ.kombtyp_mode;
int& KombTyp_Std_Available = Checkgen_State.komb_typ.kombtyp_std_available;
int& KombTyp_Edit_Factors = Checkgen_State.komb_typ.kombtyp_edit_factors;
int& KombTyp_Hide_Inactive = Checkgen_State.komb_typ.kombtyp_hide_inactive;
// lastf_selection.h
int& Einw_View_Leading_Only = Checkgen_State.lastf_selection.einw_view_leading_only;
int& Einw_View_Rule = Checkgen_State.lastf_selection.einw_view_rule;
int& Einw_View_Column_Rows = Checkgen_State.lastf_selection.einw_view_column_rows;
int& Einw_View_Back_Color = Checkgen_State.lastf_selection.einw_view_back_color;
// lkom_gen.h
int& Alt_Group_Count = Checkgen_State.lkom_states.alt_group_count;
std::vector<int>& Alt_Members = Checkgen_State.lkom_states.alt_members;
std::vector<int>& Alt_Choice = Checkgen_State.lkom_states.alt_choice;
Lkom*& Gen_First_Lkom = Checkgen_State.lkom_gen.gen_first_lkom;
int& Gen_Progress_X = Checkgen_State.lkom_gen.gen_progress_x;
int& Gen_Progress_Y = Checkgen_State.lkom_gen.gen_progress_y;
GenShortcuts& Gen_Shortcuts = Checkgen_State.lkom_gen.gen_shortcuts;
// lkom_limits.h
int& Lkom_Limit_Rule = Checkgen_State.lkom_limits.lkom_limit_rule;
int& Lkom_Limit_Gen = Checkgen_State.lkom_limits.lkom_limit_gen;
int& Lkom_Limit_Mid = Checkgen_State.lkom_limits.lkom_limit_mid;
int& Lkom_Limit_Now = Checkgen_State.lkom_limits.lkom_limit_now;
int (&LkomGen_Defaults)[kLkomGenDefaults] = Checkgen_State.lkom_limits.lkomgen_defaults;
// lkom_pass.h
LkomRunRows& Gen_Run = Checkgen_State.lkom_states.gen_run;
// lkom_table.h
// lkom_takeover.h
int& Keep_Lkoms_Flag = Checkgen_State.lkom_takeover.keep_lkoms_flag;
int& Lkom_Gen_Dialog_Options = Checkgen_State.lkom_takeover.lkom_gen_dialog_options;
// lkom_tree.h
LkomRBTree*& LKOM_RBTree = Checkgen_State.lkom_tree.lkom_rbtree;
int& Gen_Tree_In_Use = Checkgen_State.lkom_tree.gen_tree_in_use;
Nchw*& Lkom_Collector = Checkgen_State.lkom_tree.lkom_collector;
// nchw_model.h
Nchw*& Nchw_Head = Checkgen_State.nchw_model.nchw_head;
Nchw*& Nchw_Tail = Checkgen_State.nchw_model.nchw_tail;
int& Cur_Nchw_Nr = Checkgen_State.nchw_model.cur_nchw_nr;
int& Cur_Extr_Nr = Checkgen_State.nchw_model.cur_extr_nr;
int& Cur_Lkom_Nr = Checkgen_State.nchw_model.cur_lkom_nr;
int& Cur_LkomGen_Nr = Checkgen_State.nchw_model.cur_lkomgen_nr;
Nchw*& Nchw_Page = Checkgen_State.nchw_model.nchw_page;
Extr*& Extr_Page = Checkgen_State.nchw_model.extr_page;
Lkom*& Lkom_Page = Checkgen_State.nchw_model.lkom_page;
LkomGen*& LkomGen_Page = Checkgen_State.nchw_model.lkomgen_page;
void*& Nchw_Tree = Checkgen_State.nchw_model.nchw_tree;
void*& Nchw_Tree_Root_Item = Checkgen_State.nchw_model.nchw_tree_root_item;
void*& Nchw_Tree_Window = Checkgen_State.nchw_model.nchw_tree_window;
char (&Nchw_Help_Key)[kNchwHelpKeyMax + 1] = Checkgen_State.nchw_model.nchw_help_key;
int& Nchw_Annotation_Hook = Checkgen_State.nchw_model.nchw_annotation_hook;
// nchw_objects.h
NchwObjectTable (&Nchw_Objects)[kNchwObjectKinds] = Checkgen_State.nchw_objects.nchw_objects;
int& Nchw_Objects_Kind = Checkgen_State.nchw_objects.nchw_objects_kind;
// nchw_pages.h
int& Nchw_Scopes_Hidden = Checkgen_State.nchw_pages.nchw_scopes_hidden;
// nchw_services.h
int& Nchw_Use_Extr = Checkgen_State.nchw_services.nchw_use_extr;
int& Nchw_Calc_Mode = Checkgen_State.nchw_services.nchw_calc_mode;
int& Nchw_Auto_LkomGen = Checkgen_State.nchw_services.nchw_auto_lkomgen;
int& Lkom_Total_Limit = Checkgen_State.nchw_services.lkom_total_limit;
char (&Lkom_Limit_Program)[kLkomProgramNameMax + 1] = Checkgen_State.nchw_services.lkom_limit_program;
NchwTypFilter& Nchw_Editor_Filter = Checkgen_State.nchw_services.nchw_editor_filter;
NchwExtraButton (&Nchw_Extra_Buttons)[kNchwExtraButtons] = Checkgen_State.nchw_services.nchw_extra_buttons;
int& Nchw_Extra_Button_Count = Checkgen_State.nchw_services.nchw_extra_button_count;
int& Nchw_Print_Options = Checkgen_State.nchw_services.nchw_print_options;
int& Nchw_Print_Rules = Checkgen_State.nchw_services.nchw_print_rules;
int& Nchw_Print_Objects = Checkgen_State.nchw_services.nchw_print_objects;
int& Nchw_Print_Lkom_Table = Checkgen_State.nchw_services.nchw_print_lkom_table;
int& Nchw_Print_Bookmarks = Checkgen_State.nchw_services.nchw_print_bookmarks;
char (&Nchw_Print_Prefix)[kNchwPrintPrefixMax + 1] = Checkgen_State.nchw_services.nchw_print_prefix;
// nchw_settings.h
int& Nchw_Flags = Checkgen_State.nchw_settings.nchw_flags;
int& Kombi_Para = Checkgen_State.nchw_settings.kombi_para;
int& Kombi_Norm = Checkgen_State.nchw_settings.kombi_norm;
std::array<double, kMaterialGammas>& Material_Gamma = Checkgen_State.nchw_settings.material_gamma;
int& Holz_Nutzungsklasse = Checkgen_State.nchw_settings.holz_nutzungsklasse;
int& Holz_Gamma_M_Standard = Checkgen_State.nchw_settings.holz_gamma_m_standard;
int& Holz_Kmod_Standard = Checkgen_State.nchw_settings.holz_kmod_standard;
int& Holz_Extra_Switch = Checkgen_State.nchw_settings.holz_extra_switch;
double& Holz_Gamma_M = Checkgen_State.nchw_settings.holz_gamma_m;
double& Holz_Gamma_M_Erdbeben = Checkgen_State.nchw_settings.holz_gamma_m_erdbeben;
double& Holz_Gamma_M_Sonderlast = Checkgen_State.nchw_settings.holz_gamma_m_sonderlast;
double& Holz_Kdef = Checkgen_State.nchw_settings.holz_kdef;
std::array<double, kKmodClasses>& Kmod_Table = Checkgen_State.nchw_settings.kmod_table;
int& Holz_Grenzwerte_Standard = Checkgen_State.nchw_settings.holz_grenzwerte_standard;
std::array<double, kHolzGrenzwerte>& Holz_Grenzwerte = Checkgen_State.nchw_settings.holz_grenzwerte;
int& Auto_Extr_Mask = Checkgen_State.nchw_settings.auto_extr_mask;
// nw_katalog.h
NchwTyp*& Nw_Katalog = Checkgen_State.nw_katalog.nw_katalog;
NchwTyp*& Nw_Katalog_Tail = Checkgen_State.nw_katalog.nw_katalog_tail;
int& Nw_Katalog_Count = Checkgen_State.nw_katalog.nw_katalog_count;
int& Nw_Katalog_Loaded = Checkgen_State.nw_katalog.nw_katalog_loaded;
int& Nw_Katalog_Missing_Told = Checkgen_State.nw_katalog.nw_katalog_missing_told;
int (&Nw_Farben)[kNwFarben] = Checkgen_State.nw_katalog.nw_farben;
NwStrukturKnoten*& Nw_Struktur_Root = Checkgen_State.nw_katalog.nw_struktur_root;
int& Nw_Struktur_Ok = Checkgen_State.nw_katalog.nw_struktur_ok;
NwStrukturKnoten*& Nw_Struktur_Auswahl = Checkgen_State.nw_katalog.nw_struktur_auswahl;
// user_extr.h
int& Factor_Table_Quiet = Checkgen_State.user_extr.factor_table_quiet;
int& Extr_Force_Accidental = Checkgen_State.user_extr.extr_force_accidental;
// design_situation.h
const EinwRow*& Sonder_EinwRow = Checkgen_State.design_situation.sonder_einwrow;
// lkom_table.h
const Nchw*& Lkom_Table_Nchw = Checkgen_State.lkom_table.lkom_table_nchw;

void Reset_Calc_Exchange() { Checkgen_State.calc_exchange = CalcExchangeState{}; }

void Reset_Nchw_Services() { Checkgen_State.nchw_services = NchwServicesState{}; }

void Reset_Nw_Katalog() {
  Free_Nw_Katalog_Types();
  Checkgen_State.nw_katalog = NwKatalogState{};
}

void Reset_Checkgen_State() {
  // The collector's collectives and the search tree go before the checks; the checks and
  // their tree view before the catalogue their types point into.
  Reset_Lkom_Tree();
  Reset_Nchw_Tree();
  Free_Nchw_List();
  Free_Nw_Katalog_Types();
  Checkgen_State = CheckgenState{};
}
