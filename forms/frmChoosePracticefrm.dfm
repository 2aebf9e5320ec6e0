object frmChoosePractice: TfrmChoosePractice
  Left = 404
  Top = 301
  BorderStyle = bsSingle
  Caption = 'Choose A Practice'
  ClientHeight = 230
  ClientWidth = 410
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 192
    Width = 12
    Height = 13
    Caption = '__'
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 410
    Height = 185
    Align = alTop
    BevelInner = bvLowered
    Caption = 'Panel1'
    TabOrder = 0
    object DBGrid1: TDBGrid
      Left = 2
      Top = 2
      Width = 406
      Height = 181
      Align = alClient
      DataSource = DataSourceMWDBLIST
      ReadOnly = True
      TabOrder = 0
      TitleFont.Charset = DEFAULT_CHARSET
      TitleFont.Color = clWindowText
      TitleFont.Height = -11
      TitleFont.Name = 'MS Sans Serif'
      TitleFont.Style = []
      OnDblClick = DBGrid1DblClick
    end
  end
  object Button1: TButton
    Left = 312
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Ok'
    TabOrder = 1
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 232
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Cancel'
    TabOrder = 2
    OnClick = Button2Click
  end
  object MWDBLIST: TAdsQuery
    DatabaseName = 'AdsConnectionRootDataPath'
    StoreActive = True
    SQL.Strings = (
      'Select *'
      'From MWDBLIST'
      'Order By MWDBLIST."Dataset Name"')
    ReadAllColumns = False
    Left = 56
    Top = 64
    ParamData = <>
    Version = '6.2 (ACE 6.20)'
  end
  object DataSourceMWDBLIST: TDataSource
    DataSet = MWDBLIST
    Left = 96
    Top = 64
  end
  object AdsConnectionRootDataPath: TAdsConnection
    IsConnected = False
    AdsServerTypes = [stADS_REMOTE, stADS_LOCAL]
    LoginPrompt = True
    MiddleTierConnection = False
    StoredProcedureConnection = False
    ReadOnly = False
    Left = 136
    Top = 64
  end
end
