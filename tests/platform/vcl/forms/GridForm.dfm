object GridForm: TGridForm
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
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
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
  end
  object MWDBLIST: TAdsQuery
    DatabaseName = 'AdsConnectionRootDataPath'
    StoreActive = True
    SQL.Strings = (
      'Select *'
      'From MWDBLIST'
      'Order By MWDBLIST."Dataset Name"')
    Left = 16
    Top = 64
  end
  object DataSourceMWDBLIST: TDataSource
    DataSet = MWDBLIST
  end
  object AdsConnectionRootDataPath: TAdsConnection
    AdsServerTypes = [stADS_REMOTE, stADS_LOCAL]
    LoginPrompt = True
    Left = 80
    Top = 64
  end
end
